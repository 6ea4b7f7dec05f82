// Letters that the game's typeface lacks, drawn by the browser with its own fonts.

mergeInto(LibraryManager.library, {
  // Draws the letter in white, bold and sans-serif, at `em` pixels to the em, with `margin` pixels
  // around it and each side a multiple of `step`. Writes its width, height and the pen's place on
  // the baseline into `layout`, and keeps the picture for letter_take. Answers false when no font
  // of the browser has the letter, which it would show as an empty box.
  letter_draw: function(letter, em, margin, step, layout, advance) {
    const draw = (text) => {
      const canvas = (Module.letterCanvas ??= document.createElement('canvas'));
      let context = canvas.getContext('2d', {willReadFrequently: true});
      const font = `bold ${em}px sans-serif`;
      context.font = font;
      const metrics = context.measureText(text);
      const left = Math.ceil(Math.max(metrics.actualBoundingBoxLeft, 0));
      const right = Math.ceil(Math.max(metrics.actualBoundingBoxRight, 0));
      const ascent = Math.ceil(Math.max(metrics.actualBoundingBoxAscent, 0));
      const descent = Math.ceil(Math.max(metrics.actualBoundingBoxDescent, 0));
      const whole = (length) => Math.ceil((length + 2 * margin) / step) * step;
      canvas.width = whole(left + right);
      canvas.height = whole(ascent + descent);
      context = canvas.getContext('2d', {willReadFrequently: true});
      context.font = font;
      context.fillStyle = 'white';
      context.textBaseline = 'alphabetic';
      context.fillText(text, margin + left, margin + ascent);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      return {
        layout: [canvas.width, canvas.height, margin + left, margin + ascent],
        advance: metrics.width,
        alpha: pixels.filter((_, index) => index % 4 === 3),
      };
    };
    const same = (a, b) => a.advance === b.advance && a.layout.join() === b.layout.join() &&
        a.alpha.every((alpha, index) => alpha === b.alpha[index]);

    // A letter of the last plane's private use, which no font has.
    Module.missingLetter ??= draw(String.fromCodePoint(0x10fffd));
    const drawn = draw(String.fromCodePoint(letter));
    if (same(drawn, Module.missingLetter)) return false;
    Module.drawnLetter = drawn;
    HEAP32.set(drawn.layout, layout >> 2);
    HEAPF64[advance >> 3] = drawn.advance;
    return true;
  },

  letter_take: function(alpha) {
    HEAPU8.set(Module.drawnLetter.alpha, alpha);
    Module.drawnLetter = null;
  },
});
