mergeInto(LibraryManager.library, {
  window_is_full_screen: function() {
    return Boolean(document.fullscreenElement);
  },

  // Only a wish: a browser may refuse, or have no full screen at all. The game is laid out lying
  // on its side, so a phone that allows it is held so for as long as the full screen lasts.
  window_set_full_screen: function(full) {
    if (!document.fullscreenEnabled) return;
    if (!full) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    document.documentElement.requestFullscreen()
      .then(() => screen.orientation && screen.orientation.lock
        ? screen.orientation.lock('landscape') : undefined)
      .catch(() => {});
  },

  window_alert: function(text) {
    alert(UTF8ToString(text));
  },

  window_confirm: function(text) {
    return confirm(UTF8ToString(text));
  },
});
