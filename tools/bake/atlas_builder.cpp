/*
 * Sorts the images into named pages, packs each page into one or more sheets, and builds the index
 * that tells where the frames and glyphs ended up. An image is known by its address throughout:
 * sorting stores pointers into the caller's pictures and letters, packing records a place under
 * each pointer, and indexing looks the places up again. Both inputs must therefore stay unmoved
 * during the build, and all pages must be packed before anything is indexed.
 */
#include "bake/atlas_builder.h"

#include <span>

#include "bake/error.h"
#include "bake/packing.h"

namespace radidode::bake {
namespace {

constexpr const char* kTypefacePage = "main";

/// A larger frame, such as a backdrop, would crowd out the rest; it gets a page of its own.
constexpr int kMaxSharedSide = 1024;

struct Place {
  int page = 0;
  Rect uv;
};

using Places = std::map<const Image*, Place>;
using PageContents = std::map<std::string, std::vector<const Image*>>;

PageContents sort_into_pages(const std::vector<SpriteRow>& rows, const Pictures& pictures,
                             const RenderedTypeface& letters) {
  PageContents contents;
  // The glyphs go first, so that they are never what spills.
  for (const auto& [character, field] : letters.fields) contents[kTypefacePage].push_back(&field);
  for (const SpriteRow& row : rows) {
    // A row that borrows a picture adds nothing here, since the owner's frames are already on a
    // page.
    if (!row.has_own_picture()) continue;
    for (int i = 0; i < row.info.frame_count; ++i) {
      const Image& image = pictures.at(row.name)[i].image;
      // A side of exactly 1024 pixels still shares a page; at 1025, frame 2 of a row named sky
      // goes to a page named sky.2.
      const bool large = std::max(image.size.x, image.size.y) > kMaxSharedSide;
      contents[large ? fmt::format("{}.{}", row.name, i) : row.page].push_back(&image);
    }
  }
  return contents;
}

void add_pages(BakedAtlas& baked, Places& places, const std::string& name,
               std::span<const Image* const> images) {
  // Each pass takes the longest leading run that fits and leaves the rest to the next sheet. The
  // loop ends because a pass that takes no image throws.
  for (int sheet = 1; !images.empty(); ++sheet) {
    PackedPage page = pack_page(images);
    if (page.uv.empty()) {
      throw Error("{} is too large for a page of {} pixels; lower its bake", name, kMaxPageSide);
    }
    const std::string file = sheet == 1 ? fmt::format("pages/{}.png", name)
                                        : fmt::format("pages/{}-{}.png", name, sheet);
    if (sheet > 1) baked.notices.push_back(fmt::format("page {} spills into {}", name, file));

    for (std::size_t i = 0; i < page.uv.size(); ++i) {
      // The count of pages so far is the number that this sheet is about to get, so places are
      // recorded before the page is pushed.
      places[images[i]] = {static_cast<int>(baked.pages.size()), page.uv[i]};
    }
    images = images.subspan(page.uv.size());
    // The size is read before the image is moved away below. Both lists grow together, so one
    // number names a page in either.
    baked.index.pages.push_back({file, page.image.size, page.white});
    baked.pages.push_back(std::move(page.image));
  }
}

Typeface index_typeface(const RenderedTypeface& letters, const Places& places) {
  Typeface typeface = letters.typeface;
  for (const auto& [character, field] : letters.fields) {
    typeface.page = places.at(&field).page;
    typeface.glyphs.at(character).uv = places.at(&field).uv;
  }
  return typeface;
}

SpriteInfo index_sprite(const SpriteRow& row, const Pictures& pictures, const Places& places) {
  SpriteInfo sprite = row.info;
  if (row.picture.empty()) return sprite;
  const std::vector<TrimmedFrame>& frames = pictures.at(row.picture);
  // The integer division picks the frame: 4 pictures for 8 frames are used as 0, 0, 1, 1, 2, 2, 3,
  // 3, and 8 pictures for 4 frames as 0, 2, 4, 6.
  for (int i = 0; i < sprite.frame_count; ++i) {
    // A shared picture of another length is spread evenly, so that a loop still closes.
    const TrimmedFrame& frame = frames[i * frames.size() / sprite.frame_count];
    const Place& place = places.at(&frame.image);
    sprite.frames.push_back({place.page, place.uv, frame.covered});
  }
  if (sprite.shape == ShapeKind::exact) trace_shape(frames.front(), sprite);
  return sprite;
}

}  // namespace

BakedAtlas build_atlas(const std::vector<SpriteRow>& rows, const Pictures& pictures,
                       const RenderedTypeface& letters) {
  BakedAtlas baked;
  Places places;
  for (const auto& [name, images] : sort_into_pages(rows, pictures, letters)) {
    add_pages(baked, places, name, images);
  }

  baked.index.typeface = index_typeface(letters, places);
  std::vector<SpriteInfo>& sprites = baked.index.sprites;
  for (const SpriteRow& row : rows) {
    // A row's number is its position in the index. Rows may come in any order, and a number that
    // no row uses keeps a default entry.
    if (row.number >= std::ssize(sprites)) sprites.resize(row.number + 1);
    sprites[row.number] = index_sprite(row, pictures, places);
  }
  return baked;
}

}  // namespace radidode::bake
