// `Module.images` maps the path of each picture among the assets to its loaded element.

mergeInto(LibraryManager.library, {
  image_measure: function(file, width, height) {
    const image = Module.images.get(UTF8ToString(file));
    if (!image) return false;
    HEAP32[width >> 2] = image.naturalWidth;
    HEAP32[height >> 2] = image.naturalHeight;
    return true;
  },

  image_fill_bound_texture: function(file) {
    const gl = Module.ctx;
    const image = Module.images.get(UTF8ToString(file));
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, gl.RGBA, gl.UNSIGNED_BYTE, image);
  },
});
