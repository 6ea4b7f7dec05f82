// Storage throws when it is full, and where the player has forbidden it.

mergeInto(LibraryManager.library, {
  storage_get: function(key, text) {
    try {
      const item = localStorage.getItem(UTF8ToString(key));
      if (item === null) return 0;
      const copy = allocateUTF8(item);  // First, because allocating may move the heap.
      HEAPU32[text >> 2] = copy;
      return 0;
    } catch (error) {
      return allocateUTF8(error.message);
    }
  },

  storage_set: function(key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 0;
    } catch (error) {
      const full = error.name === 'QuotaExceededError';
      return allocateUTF8(full ? 'The browser has no room left for this page' : error.message);
    }
  },
});
