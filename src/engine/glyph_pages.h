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
  double advance = 0;  ///< In ems.
  Rect box;            ///< In ems, y down from the baseline; empty for a blank.
  Pixels size{};       ///< Of the field.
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
class GlyphPages {
 public:
  static constexpr int kSide = 512;
  static constexpr int kMostPages = 4;

  struct Page {
    std::vector<std::array<std::uint8_t, 4>> texels;  ///< Premultiplied, row by row.
    int version = 0;                                  ///< Grows with every letter added.
  };

  /// Draws at the size and spread of the atlas's typeface.
  GlyphPages(const Atlas& atlas, std::unique_ptr<LetterSource> source);

  /// Null when the machine has no font that draws it, or the pages are full.
  const Glyph* find(char32_t letter);

  Pixels page_size() const { return {kSide, kSide}; }
  bool holds(int page) const { return page >= first_page_ && page < first_page_ + page_count(); }
  /// One that it holds.
  const Page& page(int number) const { return pages_.at(number - first_page_); }
  /// Texture coordinates amid white, on each page.
  Vec2 white() const;

 private:
  int page_count() const { return static_cast<int>(pages_.size()); }
  std::optional<Glyph> place(const DrawnLetter& letter);
  void add_page();

  std::unique_ptr<LetterSource> source_;
  LetterScale scale_;
  int first_page_ = 0;
  std::vector<Page> pages_;
  Pixels pen_{};          ///< Where the next cell goes on the last page.
  int shelf_height_ = 0;  ///< Of the row of cells that the pen is on.
  std::unordered_map<char32_t, std::optional<Glyph>> letters_;
};

/// The size and spread at which the atlas's typeface was drawn; zero when it has none.
LetterScale scale_of(const Atlas& atlas);

}  // namespace radidode
