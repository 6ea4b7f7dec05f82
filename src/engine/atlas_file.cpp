/*
 * Turns an Atlas into lines of text and back. write_atlas sends each record through Writer;
 * read_atlas takes words from one Reader and lets read_record act on the kind that starts each
 * record. Pages must come before the typeface and the frames that refer to them, and a sprite's
 * frames and mask before the next sprite, because they join the last one read. A fault anywhere
 * sticks in the Reader, so the whole atlas is refused and not used in part. Typeface::more and a
 * glyph's own page are not written.
 */
#include "engine/atlas_file.h"

#include <algorithm>
#include <iterator>
#include <map>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

// One record a line, its kind first. A rectangle is left, top, right, bottom.
//
//   atlas VERSION
//   page FILE SIZE WHITE
//   typeface PAGE ASCENT LINE_HEIGHT SPREAD
//   glyph CHARACTER ADVANCE BOX UV
//   sprite NUMBER SIZE ORIGIN FRAME_COUNT SHAPE SHAPE_BOX
//   frame PAGE UV COVERED       of the sprite above
//   mask COUNT RUNS...          of the sprite above: empty and solid pixels by turns
//   end

namespace radidode {
namespace {

constexpr int kVersion = 1;

// Bounds on what a damaged file can make the reader allocate.
constexpr int kMaxSpriteNumber = 65535;
constexpr int kMaxLength = 16384;

class Writer {
 public:
  // The fields go out from left to right, each after a space, so a string among them must hold no
  // space or line break: Reader would split it there.
  template <class... Fields>
  void record(std::string_view kind, const Fields&... fields) {
    text_ += kind;
    (put(fields), ...);
    text_ += '\n';
  }
  const std::string& text() const { return text_; }

 private:
  void put(const auto& value) { fmt::format_to(std::back_inserter(text_), " {}", value); }
  void put(const Vec2& v) { put(v.x), put(v.y); }
  void put(const Rect& r) { put(r.left), put(r.top), put(r.right), put(r.bottom); }
  void put(const std::vector<int>& list) {
    put(list.size());
    for (const int item : list) put(item);
  }

  std::string text_;
};

/// Hands out words. After a fault it stays failed, so that callers check only once.
class Reader {
 public:
  // Keeps only a view, so the text must outlive the Reader.
  explicit Reader(std::string_view text) : rest_(text) {}

  bool failed() const { return failed_; }
  void require(bool condition) { failed_ = failed_ || !condition; }

  std::string_view word() {
    constexpr std::string_view kBlanks = " \r\n";
    // At the end of the text the rest is emptied and the word comes back empty without a fault;
    // number and read_record then refuse it.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const std::string_view found = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(found.size());
    return found;
  }

  double number() {
    const std::string_view digits = word();
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = fast_float::from_chars(digits.data(), end, value);
    // Refuses trailing characters, as in 12x, and the words inf and nan, which from_chars accepts.
    require(error == std::errc{} && stop == end && std::isfinite(value));
    return failed_ ? 0 : value;
  }

  int whole(int low, int high) {
    const double value = number();
    require(low <= value && value <= high && value == std::floor(value));
    return failed_ ? low : static_cast<int>(value);
  }

  int page_of(const Atlas& atlas) { return whole(0, static_cast<int>(atlas.pages.size()) - 1); }
  Pixels size() { return Pixels{whole(0, kMaxLength), whole(0, kMaxLength)}; }
  // Braces matter here and in the records below: they fix the reading order from left to right,
  // which parentheses would not.
  Vec2 point() { return Vec2{number(), number()}; }
  Rect rect() { return Rect{number(), number(), number(), number()}; }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

std::vector<int> runs_of(const std::vector<bool>& mask) {
  // The first run is of empty pixels and may have length 0, so runs at even places are empty and
  // those at odd places solid. Solid, solid, empty gives 0 2 1.
  std::vector<int> runs{0};
  for (const bool solid : mask) {
    const bool in_solid_run = runs.size() % 2 == 0;
    if (solid != in_solid_run) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

void write_typeface(Writer& out, const Typeface& typeface) {
  out.record("typeface", typeface.page, typeface.ascent, typeface.line_height, typeface.spread);
  // Sorted, since an unordered map has no fixed order and the same atlas should give the same
  // text.
  const std::map<char32_t, Glyph> in_order(typeface.glyphs.begin(), typeface.glyphs.end());
  for (const auto& [character, glyph] : in_order) {
    out.record("glyph", static_cast<int>(character), glyph.advance, glyph.box, glyph.uv);
  }
}

void write_sprite(Writer& out, std::size_t number, const SpriteInfo& sprite) {
  out.record("sprite", number, sprite.size, sprite.origin, sprite.frame_count,
             static_cast<int>(sprite.shape), sprite.shape_box);
  for (const SpriteFrame& frame : sprite.frames) {
    out.record("frame", frame.page, frame.uv, frame.covered);
  }
  if (!sprite.mask.empty()) out.record("mask", runs_of(sprite.mask));
}

void read_typeface(Reader& in, Atlas& atlas) {
  atlas.typeface = {.page = in.page_of(atlas),
                    .ascent = in.number(),
                    .line_height = in.number(),
                    .spread = in.number()};
}

void read_glyph(Reader& in, Typeface& typeface) {
  const auto character = static_cast<char32_t>(in.whole(0, U'\U0010ffff'));
  typeface.glyphs[character] = {.advance = in.number(), .box = in.rect(), .uv = in.rect()};
}

void read_sprite(Reader& in, std::vector<SpriteInfo>& sprites) {
  // The number must not be below the count so far, which forces rising order without duplicates.
  // Skipped numbers become empty sprites: 4 after 0 and 1 adds two.
  sprites.resize(in.whole(static_cast<int>(sprites.size()), kMaxSpriteNumber));
  sprites.push_back(
      {.size = Vec2(in.size()),
       .origin = in.point(),
       .frame_count = in.whole(1, kMaxLength),
       .shape = static_cast<ShapeKind>(in.whole(0, static_cast<int>(ShapeKind::exact))),
       .shape_box = in.rect()});
}

int pixel_count(const SpriteInfo& sprite) {
  return static_cast<int>(sprite.size.x * sprite.size.y);
}

void read_mask(Reader& in, SpriteInfo& sprite) {
  // One more run than pixels is possible, as the first may have length 0.
  const int runs = in.whole(1, pixel_count(sprite) + 1);
  for (int run = 0; run < runs && !in.failed(); ++run) {
    const int room = pixel_count(sprite) - static_cast<int>(sprite.mask.size());
    const int length = in.whole(0, room);
    sprite.mask.insert(sprite.mask.end(), length, run % 2 == 1);
  }
}

void read_record(Reader& in, std::string_view kind, Atlas& atlas) {
  if (kind == "page") {
    atlas.pages.push_back({.file = std::string(in.word()), .size = in.size(), .white = in.point()});
  } else if (kind == "typeface") {
    read_typeface(in, atlas);
  } else if (kind == "glyph") {
    read_glyph(in, atlas.typeface);
  } else if (kind == "sprite") {
    read_sprite(in, atlas.sprites);
  } else if (kind == "frame" && !atlas.sprites.empty()) {
    atlas.sprites.back().frames.push_back(
        {.page = in.page_of(atlas), .uv = in.rect(), .covered = in.rect()});
  } else if (kind == "mask" && !atlas.sprites.empty()) {
    read_mask(in, atlas.sprites.back());
  } else {
    // Also reached by the empty word at the end of a text without an end record, which stops the
    // loop in read_atlas.
    in.require(false);
  }
}

bool is_complete(const SpriteInfo& sprite) {
  // A full set of frames is what lets the result of frame_at serve as an index into them.
  return (sprite.frames.empty() || std::ssize(sprite.frames) == sprite.frame_count) &&
         (sprite.shape != ShapeKind::exact || std::ssize(sprite.mask) == pixel_count(sprite));
}

}  // namespace

std::string write_atlas(const Atlas& atlas) {
  Writer out;
  out.record("atlas", kVersion);
  for (const AtlasPage& page : atlas.pages) {
    out.record("page", page.file, page.size.x, page.size.y, page.white);
  }
  if (!atlas.typeface.glyphs.empty()) write_typeface(out, atlas.typeface);
  for (std::size_t number = 0; number < atlas.sprites.size(); ++number) {
    const SpriteInfo& sprite = atlas.sprites[number];
    if (sprite.size != Vec2{}) write_sprite(out, number, sprite);
  }
  out.record("end");
  return out.text();
}

std::optional<Atlas> read_atlas(std::string_view text) {
  Reader in(text);
  in.require(in.word() == "atlas" && in.number() == kVersion);
  Atlas atlas;
  for (auto kind = in.word(); kind != "end" && !in.failed(); kind = in.word()) {
    read_record(in, kind, atlas);
  }
  // Checked only after the loop, because frames and mask arrive after their sprite.
  in.require(std::all_of(atlas.sprites.begin(), atlas.sprites.end(), is_complete));
  if (in.failed()) return std::nullopt;
  return atlas;
}

}  // namespace radidode
