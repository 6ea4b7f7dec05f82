#pragma once

// Letters that the baked typeface lacks, such as Cyrillic or Chinese in a name, are drawn from the
// machine's own fonts when they are first shown, in the form of the baked ones.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/atlas.h"

namespace radidode {

/// Pixels to the em, and how far a distance field reaches beyond the outline.
struct LetterScale {
  int em = 0;
  int spread = 0;
};

/// One letter as the baked glyphs are made: a distance field that is 128 on the outline and falls
/// by 128 / spread a pixel outward.
struct DrawnLetter {
  double advance = 0;               ///< In ems.
  Rect box;                         ///< In ems, y down from the baseline; empty for a blank.
  Pixels size{};                    ///< Of the field.
  std::vector<std::uint8_t> field;  ///< Row by row from the top.
};

/// The machine's own fonts.
class LetterSource {
 public:
  virtual ~LetterSource() = default;
  /// Nothing when no font has the letter or it cannot be drawn.
  virtual std::optional<DrawnLetter> draw(char32_t letter, LetterScale scale) = 0;
};

/// Pages of glyphs made while the game runs. They are numbered after the atlas's own pages and,
/// like them, hold a white patch, so that shapes can join a batch of their glyphs.
///
/// A page is a grid of square slots, and a letter takes one slot or, when it is large, a block of
/// them. Once every page is full, a new letter takes the place of those shown longest ago. Only a
/// few letters are made in a frame: the rest are blank until a later frame makes them.
class GlyphPages {
 public:
  static constexpr int kSide = 512;
  static constexpr int kMostPages = 4;
  static constexpr int kSlot = 64;  ///< Pixels: a letter of the em with its spread and padding.
  static constexpr int kSlotsAcross = kSide / kSlot;
  static constexpr int kMostMadePerFrame = 4;
  static constexpr int kBandHeight = 8;  ///< The rows that a change is told by.

  struct Page {
    std::vector<std::array<std::uint8_t, 4>> texels;  ///< Premultiplied, row by row.
    int version = 0;                                  ///< Grows with every letter added.
    std::vector<int> band_versions;  ///< For each band of rows, the version that last wrote it.
  };

  /// Draws at the size and spread of the atlas's typeface.
  GlyphPages(const Atlas& atlas, std::unique_ptr<LetterSource> source);

  /// Null when the machine has no font that draws it, or it cannot have a place in this frame.
  /// Valid until the next call.
  const Glyph* find(char32_t letter);
  /// The letters found from here on are shown in another frame, which may make more of them.
  void next_frame();

  Pixels page_size() const { return {kSide, kSide}; }
  bool holds(int page) const { return page >= first_page_ && page < first_page_ + page_count(); }
  /// One that it holds.
  const Page& page(int number) const { return pages_.at(number - first_page_); }
  /// Texture coordinates amid white, on each page.
  Vec2 white() const;

 private:
  /// A letter that has a field holds a block of slots.
  struct Made {
    std::optional<Glyph> glyph;
    int first_slot = -1;  ///< Of all pages together; -1 for a letter without a field.
    Pixels span{};        ///< In slots.
    long shown = 0;       ///< The frame.
  };
  /// Where a block of slots would go, and the last frame that showed any letter already there.
  struct Place {
    int first_slot = 0;
    long last_shown = 0;
  };

  int page_count() const { return static_cast<int>(pages_.size()); }
  bool has_room_this_frame() const;
  /// Nothing when it cannot have a place in this frame.
  std::optional<Made> make(char32_t letter);
  std::optional<Place> place_for(Pixels span);
  std::optional<Place> best_place_on(int page, Pixels span) const;
  long last_shown_at(int slot) const;
  void clear(int first_slot, Pixels span);
  void add_page();

  std::unique_ptr<LetterSource> source_;
  LetterScale scale_;
  int first_page_ = 0;
  std::vector<Page> pages_;
  std::vector<char32_t> slot_owners_;  ///< By slot: the letter there, or none.
  std::unordered_map<char32_t, Made> letters_;
  Glyph waiting_;
  long frame_ = 0;
  int made_this_frame_ = 0;
};

/// The size and spread at which the atlas's typeface was drawn; zero when it has none.
LetterScale scale_of(const Atlas& atlas);

}  // namespace radidode
