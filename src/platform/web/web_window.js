mergeInto(LibraryManager.library, {
  window_is_full_screen: function() {
    return Boolean(document.fullscreenElement);
  },

  // Only a wish: a browser may refuse, or have no full screen at all.
  window_set_full_screen: function(full) {
    if (!document.fullscreenEnabled) return;
    const change = full ? document.documentElement.requestFullscreen() : document.exitFullscreen();
    change.catch(() => {});
  },

  window_alert: function(text) {
    alert(UTF8ToString(text));
  },

  window_confirm: function(text) {
    return confirm(UTF8ToString(text));
  },
});
