/*
 * Reads the text table of sprites into checked rows. A line loses its comment and then either
 * opens a section, whose family and page hold for the rows below it, or becomes a row. The parsing
 * functions know nothing of line numbers, so the loop catches their errors and adds the line.
 * Shared pictures are checked after the last line, because a row may name an owner that comes
 * later.
 */
#include "bake/sprite_table.h"

#include <algorithm>
#include <sstream>

#include "bake/error.h"
#include "bake/text.h"

namespace radidode::bake {
namespace {

constexpr int kMaxWhole = 16384;

struct Section {
  std::string family;
  std::string page;
};

// The range is tested before the cast, which is undefined for a value that an int cannot hold.
// Not-a-number is refused by the last test, since it does not equal itself.
int whole(double value, int least) {
  if (value < least || value > kMaxWhole || value != std::floor(value)) {
    throw Error("{} should be a whole number from {} to {}", value, least, kMaxWhole);
  }
  return static_cast<int>(value);
}

double parse_number(std::string_view text) { return parse_numbers(text, "", 1).front(); }

Section parse_section(std::string_view line) {
  // The brackets count as separators, so "[garden main]" yields just the two words.
  const auto words = split(line, "[] \t\r");
  if (words.size() != 2) throw Error("a section is written [family page]");
  return {std::string(words[0]), std::string(words[1])};
}

// A box or an ellipse may carry its own sides after a colon. The word exact is compared whole, so
// "exact:1,2,3,4" is refused.
ShapeKind parse_shape_kind(std::string_view shape) {
  const std::string_view kind = shape.substr(0, shape.find(':'));
  if (kind == "box") return ShapeKind::box;
  if (kind == "ellipse") return ShapeKind::ellipse;
  if (shape == "exact") return ShapeKind::exact;
  throw Error("unknown shape '{}'", shape);
}

// Without a colon the shape covers the whole frame. A width or height of zero passes; only a
// negative one is refused.
Rect parse_shape_box(std::string_view shape, Vec2 size) {
  const std::size_t colon = shape.find(':');
  if (colon == std::string_view::npos) return Rect::at({}, size);
  const auto sides = parse_numbers(shape.substr(colon + 1), ",", 4);
  const Rect box{sides[0], sides[1], sides[2], sides[3]};
  if (box.width() < 0 || box.height() < 0) throw Error("the shape '{}' is inside out", shape);
  return box;
}

// An empty result means no picture at all. "=hat" gives hat, while a lone "=" is refused.
std::string parse_picture(std::string_view text) {
  if (text == "none") return {};
  if (text.size() > 1 && text.starts_with('=')) return std::string(text.substr(1));
  throw Error("the picture '{}' should be =other or none", text);
}

SpriteRow parse_row(const std::vector<std::string_view>& columns, const Section& section) {
  // These are the positions of the columns, so their order must be that of the table.
  enum Column { name, number, frames, size, origin, shape, bake, picture };
  if (section.family.empty()) throw Error("a row must stand under a [family page]");
  // Only the picture may be left out: bake is position 6, so 7 or 8 columns pass.
  if (columns.size() <= bake || columns.size() > picture + 1) {
    throw Error("a row is: name number frames size origin shape bake [picture]");
  }
  // The bake value is only checked here; the row does not keep it.
  if (parse_number(columns[bake]) <= 0) throw Error("bake should be above 0");

  const auto sides = parse_numbers(columns[size], "x", 2);
  const auto point = parse_numbers(columns[origin], ",", 2);
  // Whole sides of at least 1 let the mask have one cell per unit, and keep the divisions by the
  // size away from zero.
  const Vec2 frame_size{whole(sides[0], 1), whole(sides[1], 1)};
  // With no picture column, the row's own name becomes its picture, so its frames are looked up
  // under that name.
  return {.family = section.family,
          .page = section.page,
          .name = std::string(columns[name]),
          .number = whole(parse_number(columns[number]), 0),
          .info = {.size = frame_size,
                   .origin = {point[0], point[1]},
                   .frame_count = whole(parse_number(columns[frames]), 1),
                   .shape = parse_shape_kind(columns[shape]),
                   .shape_box = parse_shape_box(columns[shape], frame_size)},
          .picture = columns.size() > picture ? parse_picture(columns[picture])
                                              : std::string(columns[name])};
}

// Names key the loaded pictures and numbers are positions in the atlas index, so a repeat of
// either would overwrite another row's entry.
void add_row(std::vector<SpriteRow>& rows, SpriteRow row) {
  for (const SpriteRow& other : rows) {
    if (other.name == row.name) throw Error("the name {} is taken", row.name);
    if (other.number == row.number) {
      throw Error("the number {} is taken by {}", row.number, other.name);
    }
  }
  // An exact shape is traced from the pixels of the first frame, and without a picture there are
  // none.
  if (row.picture.empty() && row.info.shape == ShapeKind::exact) {
    throw Error("an exact shape needs a picture");
  }
  rows.push_back(std::move(row));
}

void check_shared_pictures(const std::vector<SpriteRow>& rows) {
  // A row with its own picture passes by finding itself. Sharing goes one step only: if hat uses
  // =cap and cap uses =hood, hat is refused, because cap owns nothing.
  for (const SpriteRow& row : rows) {
    const auto owns_it = [&](const SpriteRow& other) {
      return other.name == row.picture && other.has_own_picture();
    };
    if (!row.picture.empty() && std::none_of(rows.begin(), rows.end(), owns_it)) {
      throw Error("sprites.txt: {} shares the picture of {}, which has none of its own", row.name,
                  row.picture);
    }
  }
}

}  // namespace

std::vector<SpriteRow> parse_sprite_table(std::string_view text) {
  std::vector<SpriteRow> rows;
  Section section;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int line_number = 1; std::getline(lines, line); ++line_number) {
    // Without a "#", find returns the largest size there is, and the minimum turns that into the
    // line's full length.
    line.resize(std::min(line.find('#'), line.size()));
    const auto columns = split(line, " \t\r");
    if (columns.empty()) continue;
    try {
      if (columns.front().starts_with('[')) {
        section = parse_section(line);
      } else {
        add_row(rows, parse_row(columns, section));
      }
    } catch (const Error& error) {
      throw Error("sprites.txt:{}: {}", line_number, error.what());
    }
  }
  check_shared_pictures(rows);
  return rows;
}

}  // namespace radidode::bake
