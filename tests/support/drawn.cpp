/*
 * Reads a finished picture back from its vertices, to tell where sprites, plain shapes and text
 * ended up in the window. Sprites are recognised by their page and texture corners, shapes by
 * having no texture extent, and both are turned from clip space into window pixels by in_window.
 * Batches drawn to another destination are passed over, as their positions are not the window's.
 */
#include "support/drawn.h"

#include <algorithm>
#include <limits>

namespace radidode {
namespace {

/// The part of a line's box that is the gap between lines, not ink.
constexpr double kLineGap = 0.2;

// Expects a to be the top left corner and b the bottom right one, so a mirrored quad does not
// match. The tolerance absorbs the rounding between the float vertices and the atlas's doubles.
bool same_uv(const Vertex& a, const Vertex& b, const Rect& uv) {
  constexpr float kNear = 1e-5F;
  const auto near = [](float x, double y) { return std::abs(x - static_cast<float>(y)) < kNear; };
  return near(a.uv[0], uv.left) && near(a.uv[1], uv.top) && near(b.uv[0], uv.right) &&
         near(b.uv[1], uv.bottom);
}

// Divides by w, then maps -1..1 onto the window with y turned over. For a window of 960 by 540,
// clip (-1, 1) at w = 1 becomes (0, 0), and clip (1, 0) at w = 2 becomes (720, 270).
Vec2 in_window(const Vertex& vertex, Vec2 window) {
  const double w = vertex.clip[3];
  return Vec2(1 + vertex.clip[0] / w, 1 - vertex.clip[1] / w) / 2.0 * window;
}

Rect joined(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<Rect> where_drawn(const Picture& picture, Vec2 window, const Atlas& atlas,
                              Sprite sprite, int frame) {
  const SpriteFrame& wanted = atlas[sprite].frames.at(static_cast<std::size_t>(frame));
  std::vector<Rect> places;
  for (const Batch& batch : picture.batches) {
    if (batch.destination || batch.page != wanted.page) continue;
    const std::size_t end = batch.first_vertex + batch.vertex_count;
    // Four vertices make a quad; the bound i + 3 < end keeps the third and fourth within the
    // batch.
    for (std::size_t i = batch.first_vertex; i + 3 < end; i += 4) {
      // Corners go round the quad from its top left: the first and the third are opposite.
      if (!same_uv(picture.vertices[i], picture.vertices[i + 2], wanted.uv)) continue;
      places.push_back(Rect::spanning(in_window(picture.vertices[i], window),
                                      in_window(picture.vertices[i + 2], window)));
    }
  }
  return places;
}

Rect where_drawn(Driver& play, Sprite sprite, int frame) {
  const std::vector<Rect> places = where_drawn(play.game().picture(), play.state().gui_size(),
                                               play.host().atlas(), sprite, frame);
  // Of several places the one drawn last is taken; an empty rectangle means that the sprite was
  // not drawn.
  return places.empty() ? Rect{} : places.back();
}

std::vector<Rect> plain_shapes(const Picture& picture, Vec2 window) {
  constexpr std::uint8_t kFaint = 128;
  std::vector<Rect> shapes;
  std::size_t joined_to = 0;  // Where the last shape's quads end.
  for (const Batch& batch : picture.batches) {
    if (batch.destination || batch.source) continue;
    const std::size_t end = batch.first_vertex + batch.vertex_count;
    // Starts no earlier than the screen layer, so shapes drawn before it are left out even if they
    // share a batch with it.
    for (std::size_t i = std::max(batch.first_vertex, picture.screen_layer_from); i + 3 < end;
         i += 4) {
      const Vertex& corner = picture.vertices[i];
      // A shape samples one white texel at all four corners; a glyph has an edge.
      if (corner.edge != 0 || corner.uv != picture.vertices[i + 2].uv) continue;
      if (corner.color[3] < kFaint) continue;
      Rect area = Rect::around(in_window(corner, window), {});
      // Takes in all four corners, so a turned quad still gets a box that holds it whole.
      for (std::size_t k = 1; k < 4; ++k) {
        area = joined(area, Rect::around(in_window(picture.vertices[i + k], window), {}));
      }
      // Quads that directly follow one another and overlap count as pieces of one shape. After a
      // quad at vertex 8, joined_to is 12, so one at 12 may join it; a glyph or faint quad in
      // between ends the run.
      if (!shapes.empty() && joined_to == i && shapes.back().overlaps(area)) {
        shapes.back() = joined(shapes.back(), area);
      } else {
        shapes.push_back(area);
      }
      joined_to = i + 4;
    }
  }
  return shapes;
}

double line_height(const ShownText& text) {
  // "#" breaks a line, so a text 60 high reading "a#b" has two lines of 60 * 0.8 / 2 = 24 each.
  const auto lines = 1 + std::count(text.text.begin(), text.text.end(), '#');
  return text.size.y * (1 - kLineGap) / static_cast<double>(lines);
}

LowestLine lowest_line(const Picture& picture) {
  // Lowest means least tall, not furthest down. Starting from infinity lets the first readable
  // text win; if there is none, the height stays infinite.
  LowestLine lowest{.height = std::numeric_limits<double>::infinity()};
  for (const ShownText& text : picture.texts) {
    // Leaves out text in the layers below picture.covers, and text that is empty or only spaces.
    if (text.layer < picture.covers || text.text.find_first_not_of(' ') == std::string::npos) {
      continue;
    }
    if (const double height = line_height(text); height < lowest.height)
      lowest = {height, text.text};
  }
  return lowest;
}

}  // namespace radidode
