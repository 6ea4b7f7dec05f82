// The page that starts the program hands it `Module.page`, to be told how the game is doing.

mergeInto(LibraryManager.library, {
  page_agent_matches: function(pattern) {
    return new RegExp(UTF8ToString(pattern)).test(navigator.userAgent);
  },

  page_has_touch: function() {
    return navigator.maxTouchPoints > 1;
  },

  // Of the events that announce a page's end, phones send only this one.
  page_on_leaving: function(handler, argument) {
    addEventListener('pagehide', () => {{{ makeDynCall('vi', 'handler') }}}(argument));
  },

  page_show_game: function() {
    Module.page.showGame();
  },

  page_show_end: function() {
    Module.page.showEnd();
  },

  page_show_failure: function(text) {
    Module.page.showFailure(UTF8ToString(text));
  },
});
