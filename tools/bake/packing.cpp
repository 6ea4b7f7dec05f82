#include "bake/packing.h"

#include <optional>

#include <glm/common.hpp>
#include <stb_rect_pack.h>

namespace radidode::bake {
namespace {

// An image lies in a cell of whole blocks. A block is one texel of mipmap level 3, where the filter
// reaches half a texel beyond the image; so down to that level it never sees a neighbour.
constexpr int kBlock = 8;
constexpr int kPadding = kBlock / 2;
constexpr int kMaxBlocks = kMaxPageSide / kBlock;

struct Layout {
  Pixels size{};
  std::vector<Region> cells;

  /// The smaller and the squarer, the better.
  int cost() const { return size.x * size.y + 64 * std::max(size.x, size.y); }
};

std::optional<Layout> lay_out(std::span<const Image* const> images, int blocks_wide) {
  std::vector<stbrp_rect> rects;
  for (const Image* image : images) {
    const Pixels blocks = (image->size + 2 * kPadding + kBlock - 1) / kBlock;
    rects.push_back({.w = blocks.x, .h = blocks.y});
  }
  std::vector<stbrp_node> nodes(blocks_wide);
  stbrp_context packer{};
  stbrp_init_target(&packer, blocks_wide, kMaxBlocks, nodes.data(), blocks_wide);
  if (stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())) == 0) {
    return std::nullopt;
  }

  Layout layout;
  for (const stbrp_rect& rect : rects) {
    const Region cell{Pixels{rect.x, rect.y} * kBlock, Pixels{rect.w, rect.h} * kBlock};
    layout.cells.push_back(cell);
    layout.size = glm::max(layout.size, cell.corner + cell.size);
  }
  return layout;
}

/// The layout of the longest run of images that fits the largest page.
Layout fullest_layout(std::span<const Image* const> images) {
  Layout fullest;
  std::size_t too_many = images.size() + 1;
  for (std::size_t count = images.size(); count > fullest.cells.size();
       count = (fullest.cells.size() + too_many) / 2) {
    if (auto layout = lay_out(images.first(count), kMaxBlocks)) {
      fullest = std::move(*layout);
    } else {
      too_many = count;
    }
  }
  return fullest;
}

Layout best_layout(std::span<const Image* const> images) {
  constexpr int kWidthStep = 16;
  Layout best = fullest_layout(images);
  for (int width = kWidthStep; width < kMaxBlocks; width += kWidthStep) {
    auto layout = lay_out(images.first(best.cells.size()), width);
    if (layout && layout->cost() < best.cost()) best = std::move(*layout);
  }
  return best;
}

}  // namespace

PackedPage pack_page(std::span<const Image* const> images) {
  const Image white = Image::filled({kBlock, kBlock}, {255, 255, 255, 255});
  std::vector<const Image*> all{&white};
  all.insert(all.end(), images.begin(), images.end());

  const Layout layout = best_layout(all);
  PackedPage page{.image = Image::filled(layout.size)};
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    const Region place{layout.cells[i].corner + kPadding, all[i]->size};
    paste_extruded(page.image, *all[i], place.corner, layout.cells[i]);
    if (all[i] == &white) {
      page.white = place.within(layout.size).centre();
    } else {
      page.uv.push_back(place.within(layout.size));
    }
  }
  return page;
}

}  // namespace radidode::bake
