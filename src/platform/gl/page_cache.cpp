/*
 * Turns page numbers into textures on demand. `texture_of` finds or loads a page, brings a page of
 * late glyphs up to date, and stamps it with the current frame. `make_room_for` evicts by those
 * stamps, so `next_frame` has to run for each shown frame: while the count stands still, nothing
 * drawn is old enough to go.
 */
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
    if (const GlyphPages* late = late_pages_holding(page)) update(found->second, late->page(page));
  }
  if (found == loaded_.end()) found = loaded_.emplace(page, load(page)).first;
  found->second.last_frame = frame_;
  return found->second.texture.name();
}

PageCache::Loaded PageCache::load(int page) {
  if (page == Batch::kUntextured) {
    // The white texel counts as 0 pixels, so it takes nothing from the budget.
    return {make_mipmapped_texture(Image{.size = {1, 1}, .pixels = {{255, 255, 255, 255}}})};
  }
  if (const GlyphPages* late = late_pages_holding(page)) {
    const GlyphPages::Page& letters = late->page(page);
    const Pixels size = late->page_size();
    // Before the new texture is made, so that the evicted ones are gone by then.
    make_room_for(long{size.x} * size.y);
    return {make_mipmapped_texture(Image{.size = size, .pixels = letters.texels}),
            long{size.x} * size.y, frame_, letters.version};
  }
  const AtlasPage& wanted = assets_.atlas.pages.at(page);
  const long pixels = long{wanted.size.x} * wanted.size.y;
  make_room_for(pixels);
  return {loader_(assets_, wanted), pixels};
}

void PageCache::update(Loaded& loaded, const GlyphPages::Page& letters) {
  if (letters.version == loaded.version) return;
  const auto& bands = letters.band_versions;
  // One span covers the first to the last changed band, with unchanged ones between. If bands 2
  // and 5 are new, `first` is 2 and `last`, being exclusive, is 6: four bands go up.
  const auto is_new = [&](int version) { return version > loaded.version; };
  const auto first = std::find_if(bands.begin(), bands.end(), is_new);
  const auto last = std::find_if(bands.rbegin(), bands.rend(), is_new).base();
  loaded.version = letters.version;
  // With no new band, `first` is the end and `last` the beginning.
  if (first >= last) return;

  const int side = GlyphPages::kSide;
  const int top = static_cast<int>(first - bands.begin()) * GlyphPages::kBandHeight;
  const int bottom = static_cast<int>(last - bands.begin()) * GlyphPages::kBandHeight;
  Image rows{.size = {side, bottom - top}};
  rows.pixels.assign(letters.texels.begin() + static_cast<std::ptrdiff_t>(top) * side,
                     letters.texels.begin() + static_cast<std::ptrdiff_t>(bottom) * side);
  // `top` is a multiple of `kBandHeight`, which must itself be a multiple of `kMipmapBlock` for
  // the smaller mipmaps to line up.
  fill_rows(loaded.texture, top, rows);
}

const GlyphPages* PageCache::late_pages_holding(int page) const {
  const GlyphPages* late = assets_.atlas.typeface.more.get();
  return late != nullptr && late->holds(page) ? late : nullptr;
}

// `pixels` becomes the total with the new page. In frame 10 a page last used in frame 8 may go,
// but one from frame 9 ends the search, even over budget.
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
