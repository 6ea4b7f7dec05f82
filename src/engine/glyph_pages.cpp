/*
 * Keeps letters drawn at run time on texture pages numbered after the atlas's own. `find` answers
 * from `letters_` or calls `make`, which gets a block of slots from `place_for`, evicts the
 * letters there and copies the new one in. `slot_owners_` and `letters_` must agree: a slot held
 * by a letter needs that letter's entry. `next_frame` advances the clock by which letters age and
 * renews the allowance of new ones, so it has to run once per frame.
 */
#include "engine/glyph_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radidode {
namespace {

// As on the baked pages: a slot of whole blocks, where a block is one texel of the smallest
// mipmap, so that no mipmap mixes two letters.
constexpr int kBlock = 8;
// Half a block on each side leaves neighbouring letters a whole block apart.
constexpr int kPadding = kBlock / 2;
constexpr int kWhiteSide = 2 * kBlock;
static_assert(GlyphPages::kSlot % kBlock == 0 && GlyphPages::kBandHeight == kBlock);
// `add_page` reserves a single slot for the white patch, so it must fit in one.
static_assert(kWhiteSide <= GlyphPages::kSlot);

constexpr int kSlotsOnAPage = GlyphPages::kSlotsAcross * GlyphPages::kSlotsAcross;
// Both markers lie above the last Unicode code point, so neither can be taken for a letter.
constexpr char32_t kFree = std::numeric_limits<char32_t>::max();
constexpr char32_t kWhite = kFree - 1;
// As frame numbers these sort before and after every real one, so free slots are chosen first and
// the white slot is never given away.
constexpr long kNeverShown = std::numeric_limits<long>::min();
constexpr long kAlwaysShown = std::numeric_limits<long>::max();

/// Of a slot of all pages together: the page and the slot's top left pixel on it.
struct SlotPlace {
  int page = 0;
  Pixels corner{};
};

// If a page were 4 slots across, slot 21 would be number 5 on page 1, in column 1 of row 1.
// `slot_at` is the inverse.
SlotPlace place_of(int slot) {
  const int on_page = slot % kSlotsOnAPage;
  return {slot / kSlotsOnAPage,
          Pixels(on_page % GlyphPages::kSlotsAcross, on_page / GlyphPages::kSlotsAcross) *
              GlyphPages::kSlot};
}

int slot_at(int page, Pixels slot) {
  return page * kSlotsOnAPage + slot.y * GlyphPages::kSlotsAcross + slot.x;
}

/// Every slot of a block, by its number.
template <class Visit>
void for_each_slot(int first_slot, Pixels span, Visit visit) {
  for (int y = 0; y < span.y; ++y) {
    for (int x = 0; x < span.x; ++x) visit(first_slot + y * GlyphPages::kSlotsAcross + x);
  }
}

}  // namespace

LetterScale scale_of(const Atlas& atlas) {
  const Typeface& typeface = atlas.typeface;
  const auto sample = typeface.glyphs.find(U'?');
  if (sample == typeface.glyphs.end() || sample->second.box.width() <= 0 || typeface.page < 0 ||
      static_cast<std::size_t>(typeface.page) >= atlas.pages.size()) {
    return {};
  }
  const Glyph& glyph = sample->second;
  // Compares the question mark's width in texels with its width in ems: 32 texels for half an em
  // make an em of 64.
  const double em = atlas.pages[typeface.page].size.x * glyph.uv.width() / glyph.box.width();
  return {static_cast<int>(std::lround(em)), static_cast<int>(std::lround(typeface.spread * em))};
}

GlyphPages::GlyphPages(const Atlas& atlas, std::unique_ptr<LetterSource> source)
    : source_(std::move(source)),
      scale_(scale_of(atlas)),
      first_page_(static_cast<int>(atlas.pages.size())) {
  // Without a source, `find` returns null for every letter.
  if (scale_.em <= 0 || scale_.spread <= 0) source_.reset();
  // A letter that waits holds the place that a question mark would.
  if (const auto sample = atlas.typeface.glyphs.find(U'?'); sample != atlas.typeface.glyphs.end()) {
    waiting_.advance = sample->second.advance;
  }
}

// Null means that the letter has no glyph, `waiting_` that it may come in a later frame. A waiting
// letter is not stored, so the next call tries again, while one without a glyph is stored and not
// asked for twice.
const Glyph* GlyphPages::find(char32_t letter) {
  auto known = letters_.find(letter);
  if (known == letters_.end()) {
    if (!source_) return nullptr;
    // Checked before the source has to draw anything. Room here means one slot, so a larger letter
    // can still be turned away by `make`.
    if (made_this_frame_ == kMostMadePerFrame || !has_room_this_frame()) return &waiting_;
    ++made_this_frame_;
    std::optional<Made> made = make(letter);
    if (!made) return &waiting_;
    known = letters_.emplace(letter, *made).first;
  }
  // This stamp protects the letter's place from eviction during this frame and the next.
  known->second.shown = frame_;
  return known->second.glyph ? &*known->second.glyph : nullptr;
}

void GlyphPages::next_frame() {
  ++frame_;
  made_this_frame_ = 0;
}

// The middle of the patch, 8 texels from its edges, keeps filtering within the white.
Vec2 GlyphPages::white() const { return Vec2(kWhiteSide / 2.0) / double{kSide}; }

bool GlyphPages::has_room_this_frame() const {
  if (page_count() < kMostPages) return true;
  for (int slot = 0; slot < static_cast<int>(slot_owners_.size()); ++slot) {
    if (last_shown_at(slot) < frame_ - 1) return true;
  }
  return false;
}

// `nullopt` means no place for now; an empty `Made` is a lasting answer that there is no glyph. A
// letter without a usable field keeps just its advance, as a blank would.
std::optional<GlyphPages::Made> GlyphPages::make(char32_t letter) {
  const std::optional<DrawnLetter> drawn = source_->draw(letter, scale_);
  if (!drawn) return Made{};
  const Pixels size = drawn->size;
  if (size.x <= 0 || size.y <= 0 ||
      drawn->field.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
    return Made{.glyph = Glyph{.advance = drawn->advance}};
  }
  // Rounds up with padding included: if slots were 64 wide, a letter of 56 would take one and a
  // letter of 57 two.
  const Pixels span = (size + 2 * kPadding + kSlot - 1) / kSlot;
  if (span.x > kSlotsAcross || span.y > kSlotsAcross) return Made{};
  const std::optional<Place> place = place_for(span);
  if (!place) return std::nullopt;

  // The letters there give way whole, wherever else their blocks reach.
  for_each_slot(place->first_slot, span, [&](int slot) {
    // Free and white slots find no entry. A letter that holds several of these slots is met once,
    // as its first visit frees them all.
    const auto owner = letters_.find(slot_owners_[static_cast<std::size_t>(slot)]);
    if (owner == letters_.end()) return;
    for_each_slot(owner->second.first_slot, owner->second.span,
                  [&](int each) { slot_owners_[static_cast<std::size_t>(each)] = kFree; });
    letters_.erase(owner);
  });
  // Claimed after every eviction, or freeing an old letter could undo the claim. `find` must then
  // store the entry, because `last_shown_at` looks it up for each owned slot.
  for_each_slot(place->first_slot, span,
                [&](int slot) { slot_owners_[static_cast<std::size_t>(slot)] = letter; });
  // Wipes the padding as well, where the old letter's texels would bleed into the new one.
  clear(place->first_slot, span);

  const auto [page_index, block_corner] = place_of(place->first_slot);
  // Taken after `place_for`, which may add a page and move the others.
  Page& page = pages_[static_cast<std::size_t>(page_index)];
  const Pixels corner = block_corner + kPadding;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint8_t level = drawn->field[static_cast<std::size_t>(y) * size.x + x];
      page.texels[static_cast<std::size_t>(corner.y + y) * kSide + corner.x + x] = {level, level,
                                                                                    level, level};
    }
  }
  return Made{
      .glyph = Glyph{.advance = drawn->advance,
                     .box = drawn->box,
                     .uv = Rect::at(Vec2(corner) / double{kSide}, Vec2(size) / double{kSide}),
                     .page = first_page_ + page_index},
      .first_slot = place->first_slot,
      .span = span,
      .shown = frame_};
}

std::optional<GlyphPages::Place> GlyphPages::place_for(Pixels span) {
  std::optional<Place> best;
  for (int page = 0; page < page_count(); ++page) {
    const std::optional<Place> here = best_place_on(page, span);
    if (here && (!best || here->last_shown < best->last_shown)) best = here;
  }
  // While pages may still be added, a new one is preferred to evicting a letter.
  if ((!best || best->last_shown != kNeverShown) && page_count() < kMostPages) {
    add_page();
    best = best_place_on(page_count() - 1, span);
  }
  // What this frame or the last one showed may still be drawn from where it is.
  if (!best || best->last_shown >= frame_ - 1) return std::nullopt;
  return best;
}

std::optional<GlyphPages::Place> GlyphPages::best_place_on(int page, Pixels span) const {
  std::optional<Place> best;
  for (int y = 0; y + span.y <= kSlotsAcross; ++y) {
    for (int x = 0; x + span.x <= kSlotsAcross; ++x) {
      const int first_slot = slot_at(page, {x, y});
      long last_shown = kNeverShown;
      // A block is as recent as the latest letter in it, and one that touches the white slot is
      // out of reach.
      for_each_slot(first_slot, span,
                    [&](int slot) { last_shown = std::max(last_shown, last_shown_at(slot)); });
      // Among equals the first stays, so a page fills from the top left.
      if (!best || last_shown < best->last_shown) best = Place{first_slot, last_shown};
    }
  }
  return best;
}

long GlyphPages::last_shown_at(int slot) const {
  const char32_t owner = slot_owners_[static_cast<std::size_t>(slot)];
  if (owner == kFree) return kNeverShown;
  if (owner == kWhite) return kAlwaysShown;
  return letters_.at(owner).shown;
}

void GlyphPages::clear(int first_slot, Pixels span) {
  const auto [page_index, corner] = place_of(first_slot);
  Page& page = pages_[static_cast<std::size_t>(page_index)];
  const Pixels size = span * kSlot;
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    std::fill_n(page.texels.begin() + static_cast<std::ptrdiff_t>(y) * kSide + corner.x, size.x,
                std::array<std::uint8_t, 4>{});
  }
  ++page.version;
  // Marks the bands of rows that the block crosses with the new version, which tells them from
  // unchanged ones. The divisions are exact because slots start and end on band edges.
  std::fill_n(page.band_versions.begin() + corner.y / kBandHeight, size.y / kBandHeight,
              page.version);
}

void GlyphPages::add_page() {
  Page& page = pages_.emplace_back();
  page.texels.assign(static_cast<std::size_t>(kSide) * kSide, {0, 0, 0, 0});
  for (int y = 0; y < kWhiteSide; ++y) {
    std::fill_n(page.texels.begin() + static_cast<std::ptrdiff_t>(y) * kSide, kWhiteSide,
                std::array<std::uint8_t, 4>{255, 255, 255, 255});
  }
  page.band_versions.assign(kSide / kBandHeight, 0);
  // New slots go at the end, so the numbers already stored in `letters_` stay valid. The first of
  // them is the top left slot, where the white patch was just painted.
  slot_owners_.resize(slot_owners_.size() + kSlotsOnAPage, kFree);
  slot_owners_[slot_owners_.size() - kSlotsOnAPage] = kWhite;
}

}  // namespace radidode
