#pragma once

#include <map>

#include "engine/glyph_pages.h"
#include "platform/common/assets.h"
#include "platform/gl/object.h"

namespace radidode::gl {

/// Makes a page's texture. Throws PlatformError for a damaged one.
using PageLoader = Texture (*)(const Assets&, const AtlasPage&);

/// Reads the whole picture, then makes the texture.
Texture load_page(const Assets& assets, const AtlasPage& page);

/// The atlas pages as textures, each loaded on first use. Beyond a budget, those shown longest ago
/// make room, so that visiting every scene does not leave them all in memory.
class PageCache {
 public:
  /// The garden with its menus, or with the largest minigame: 128 MB, mipmaps included.
  static constexpr long kUsualBudget = 24'000'000;

  PageCache(const Assets& assets, PageLoader loader, long most_pixels = kUsualBudget)
      : assets_(assets), loader_(loader), most_pixels_(most_pixels) {}

  /// For each frame that is shown.
  void next_frame() { ++frame_; }
  /// `Batch::kUntextured` is plain white. May change which texture and framebuffer are bound.
  GLuint texture_of(int page);

 private:
  struct Loaded {
    Texture texture;
    long pixels = 0;
    long last_frame = 0;
    int version = 0;  ///< Of a page of late glyphs, which grows.
  };

  Loaded load(int page);
  /// Uploads the rows of a page of late glyphs that changed since it was loaded.
  static void update(Loaded& loaded, const GlyphPages::Page& letters);
  /// Null for a baked page.
  const GlyphPages* late_pages_holding(int page) const;
  void make_room_for(long pixels);

  const Assets& assets_;
  PageLoader loader_;
  long most_pixels_;
  long frame_ = 0;
  std::map<int, Loaded> loaded_;
};

}  // namespace radidode::gl
