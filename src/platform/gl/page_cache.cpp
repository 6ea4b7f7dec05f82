#include "platform/gl/page_cache.h"

#include <algorithm>

#include "engine/glyph_pages.h"
#include "engine/picture.h"
#include "platform/gl/textures.h"

namespace radidode::gl {

Texture load_page(const Assets& assets, const AtlasPage& page) {
  return make_mipmapped_texture(assets.image(page.file));
}

GLuint PageCache::texture_of(int page) {
  auto found = loaded_.find(page);
  if (found != loaded_.end()) {
    const GlyphPages* late = late_pages_holding(page);
    if (late != nullptr && late->page(page).version != found->second.version) {
      loaded_.erase(found);
      found = loaded_.end();
    }
  }
  if (found == loaded_.end()) found = loaded_.emplace(page, load(page)).first;
  found->second.last_frame = frame_;
  return found->second.texture.name();
}

PageCache::Loaded PageCache::load(int page) {
  if (page == Batch::kUntextured) {
    return {make_mipmapped_texture(Image{.size = {1, 1}, .pixels = {{255, 255, 255, 255}}})};
  }
  if (const GlyphPages* late = late_pages_holding(page)) {
    const GlyphPages::Page& letters = late->page(page);
    const Pixels size = late->page_size();
    make_room_for(long{size.x} * size.y);
    return {make_mipmapped_texture(Image{.size = size, .pixels = letters.texels}),
            long{size.x} * size.y, frame_, letters.version};
  }
  const AtlasPage& wanted = assets_.atlas.pages.at(page);
  const long pixels = long{wanted.size.x} * wanted.size.y;
  make_room_for(pixels);
  return {loader_(assets_, wanted), pixels};
}

const GlyphPages* PageCache::late_pages_holding(int page) const {
  const GlyphPages* late = assets_.atlas.typeface.more.get();
  return late != nullptr && late->holds(page) ? late : nullptr;
}

void PageCache::make_room_for(long pixels) {
  for (const auto& [page, each] : loaded_) pixels += each.pixels;
  while (pixels > most_pixels_ && !loaded_.empty()) {
    const auto oldest = std::min_element(
        loaded_.begin(), loaded_.end(),
        [](const auto& a, const auto& b) { return a.second.last_frame < b.second.last_frame; });
    // What the last frame showed, this one may be about to: better too much than loading for ever.
    if (oldest->second.last_frame >= frame_ - 1) return;
    pixels -= oldest->second.pixels;
    loaded_.erase(oldest);
  }
}

}  // namespace radidode::gl
