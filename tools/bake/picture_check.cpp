/*
 * Compares the sprite table with the folder of SVG pictures in both directions. It gathers the
 * pictures that exist, strikes off each one that a row claims, and holds its view box against the
 * size in the row; what is left over has no row. Faults are collected instead of thrown at once,
 * so that one run shows all there is to mend.
 */
#include "bake/picture_check.h"

#include <set>

#include "bake/error.h"
#include "bake/text.h"

namespace radidode::bake {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> pictures_in(const fs::path& folder) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // Files with the stem _shared are passed over in whatever folder they lie, so they never count
    // as pictures without a row.
    if (file.extension() == ".svg" && file.stem() != "_shared") files.insert(file);
  }
  return files;
}

Vec2 view_box_size(std::string_view svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t start = svg.find(kAttribute);
  if (start == std::string_view::npos) throw Error("it has no viewBox");
  svg.remove_prefix(start + kAttribute.size());
  // The numbers end at the closing quote: "0 0 120 50" gives a size of 120 by 50, and the first
  // two are not looked at.
  const auto box = parse_numbers(svg.substr(0, svg.find('"')), " ,", 4);
  return {box[2], box[3]};
}

void check_picture(const SpriteRow& row, const fs::path& file) {
  if (!fs::exists(file)) throw Error("sprites.txt has a row for it, but the picture is missing");
  const Vec2 found = view_box_size(read_file(file));
  // Frames stand side by side, so 3 frames of 40 by 50 need a view box of 120 by 50.
  const Vec2 wanted = row.info.size * Vec2{row.info.frame_count, 1};
  if (found != wanted) {
    throw Error("its viewBox is {} by {}, but its row asks for {} by {}", found.x, found.y,
                wanted.x, wanted.y);
  }
}

}  // namespace

void check_pictures(const std::vector<SpriteRow>& rows, const fs::path& folder) {
  std::string faults;
  std::set<fs::path> unclaimed = pictures_in(folder);
  for (const SpriteRow& row : rows) {
    if (!row.has_own_picture()) continue;
    const fs::path file = folder / row.family / (row.name + ".svg");
    // Struck off before the check, so that a picture of the wrong size is not listed as unclaimed
    // too.
    unclaimed.erase(file);
    try {
      check_picture(row, file);
    } catch (const Error& error) {
      faults += fmt::format("\n  {}: {}", file.string(), error.what());
    }
  }
  for (const fs::path& file : unclaimed) {
    faults += fmt::format("\n  {}: no row of its family in sprites.txt uses it", file.string());
  }
  if (!faults.empty()) throw Error("the pictures do not match the sprite table:{}", faults);
}

}  // namespace radidode::bake
