#include "engine/glyph_pages.h"

#include <algorithm>
#include <cmath>

namespace radidode {
namespace {

// As on the baked pages: a cell of whole blocks, where a block is one texel of the smallest
// mipmap, so that no mipmap mixes two letters.
constexpr int kBlock = 8;
constexpr int kPadding = kBlock / 2;
constexpr int kWhiteSide = 2 * kBlock;

int in_blocks(int pixels) { return (pixels + kBlock - 1) / kBlock * kBlock; }

}  // namespace

LetterScale scale_of(const Atlas& atlas) {
  const Typeface& typeface = atlas.typeface;
  const auto sample = typeface.glyphs.find(U'?');
  if (sample == typeface.glyphs.end() || sample->second.box.width() <= 0 || typeface.page < 0 ||
      static_cast<std::size_t>(typeface.page) >= atlas.pages.size()) {
    return {};
  }
  const Glyph& glyph = sample->second;
  const double em = atlas.pages[typeface.page].size.x * glyph.uv.width() / glyph.box.width();
  return {static_cast<int>(std::lround(em)), static_cast<int>(std::lround(typeface.spread * em))};
}

GlyphPages::GlyphPages(const Atlas& atlas, std::unique_ptr<LetterSource> source)
    : source_(std::move(source)),
      scale_(scale_of(atlas)),
      first_page_(static_cast<int>(atlas.pages.size())) {
  if (scale_.em <= 0 || scale_.spread <= 0) source_.reset();
}

const Glyph* GlyphPages::find(char32_t letter) {
  auto known = letters_.find(letter);
  if (known == letters_.end()) {
    std::optional<Glyph> glyph;
    if (source_) {
      if (const std::optional<DrawnLetter> drawn = source_->draw(letter, scale_)) {
        glyph = place(*drawn);
      }
    }
    known = letters_.emplace(letter, glyph).first;
  }
  return known->second ? &*known->second : nullptr;
}

Vec2 GlyphPages::white() const { return Vec2(kWhiteSide / 2.0) / double{kSide}; }

std::optional<Glyph> GlyphPages::place(const DrawnLetter& letter) {
  const Pixels size = letter.size;
  if (size.x <= 0 || size.y <= 0 ||
      letter.field.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
    return Glyph{.advance = letter.advance};
  }
  const Pixels cell{in_blocks(size.x + 2 * kPadding), in_blocks(size.y + 2 * kPadding)};
  if (cell.x > kSide || cell.y > kSide) return std::nullopt;

  if (pages_.empty()) add_page();
  if (pen_.x + cell.x > kSide) {
    pen_ = {0, pen_.y + shelf_height_};
    shelf_height_ = 0;
  }
  if (pen_.y + cell.y > kSide) {
    if (page_count() == kMostPages) return std::nullopt;
    add_page();
  }

  Page& page = pages_.back();
  const Pixels corner = pen_ + kPadding;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint8_t level = letter.field[static_cast<std::size_t>(y) * size.x + x];
      page.texels[static_cast<std::size_t>(corner.y + y) * kSide + corner.x + x] = {level, level,
                                                                                   level, level};
    }
  }
  ++page.version;
  pen_.x += cell.x;
  shelf_height_ = std::max(shelf_height_, cell.y);
  return Glyph{.advance = letter.advance,
               .box = letter.box,
               .uv = Rect::at(Vec2(corner) / double{kSide}, Vec2(size) / double{kSide}),
               .page = first_page_ + page_count() - 1};
}

void GlyphPages::add_page() {
  Page& page = pages_.emplace_back();
  page.texels.assign(static_cast<std::size_t>(kSide) * kSide, {0, 0, 0, 0});
  for (int y = 0; y < kWhiteSide; ++y) {
    std::fill_n(page.texels.begin() + static_cast<std::ptrdiff_t>(y) * kSide, kWhiteSide,
                std::array<std::uint8_t, 4>{255, 255, 255, 255});
  }
  pen_ = {kWhiteSide, 0};
  shelf_height_ = kWhiteSide;
}

}  // namespace radidode
