// A field that nobody sees takes the keys while the game takes text, so that an input method can
// compose in it. The game shows what is composed on its own name line.

mergeInto(LibraryManager.library, {
  // Tells `handler(listener, composing, text)` what is composed so far (composing true) and what
  // is typed; `text` is the handler's to free.
  text_field_listen: function(handler, listener) {
    const field = document.createElement('textarea');
    Object.assign(field, {autocomplete: 'off', autocapitalize: 'off', spellcheck: false});
    field.setAttribute('aria-hidden', 'true');
    // A phone's own keyboard would cover the game's.
    field.inputMode = 'none';
    Object.assign(field.style, {
      position: 'fixed', left: '0', top: '0', width: '1px', height: '1px', opacity: '0',
      border: '0', padding: '0', resize: 'none', overflow: 'hidden', pointerEvents: 'none',
      // Smaller text makes some phones zoom in on the field.
      fontSize: '16px',
    });
    document.body.append(field);
    Module.textField = {field, wanted: false};

    const tell = (composing, text) => {
      {{{ makeDynCall('viii', 'handler') }}}(listener, composing, allocateUTF8(text));
    };
    let composing = false;
    field.addEventListener('compositionstart', () => { composing = true; });
    field.addEventListener('compositionupdate', (event) => tell(true, event.data));
    field.addEventListener('compositionend', (event) => {
      composing = false;
      tell(false, event.data);
      field.value = '';
    });
    // Whatever else reaches the field, such as a pasted text, is typed.
    field.addEventListener('input', (event) => {
      if (composing || event.isComposing || field.value === '') return;
      tell(false, field.value);
      field.value = '';
    });
    // A click on the game takes the focus away.
    field.addEventListener('blur', () => {
      setTimeout(() => Module.textField.wanted && field.focus({preventScroll: true}));
    });
  },

  // Where the typing shows, in CSS pixels, for the input method's own window of choices.
  text_field_place: function(wanted, left, top, width, height) {
    const {field} = Module.textField;
    Module.textField.wanted = wanted;
    if (!wanted) {
      field.blur();
      field.value = '';
      return;
    }
    Object.assign(field.style,
                  {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
    if (document.activeElement !== field) field.focus({preventScroll: true});
  },
});
