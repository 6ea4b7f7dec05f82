#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace radidode {

/// Already projected, so a change of camera never ends a batch.
struct Vertex {
  std::array<float, 4> clip;          ///< y is up.
  std::array<float, 2> uv;            ///< (0, 0) is the top left of a page or a render target.
  std::array<std::uint8_t, 4> color;  ///< Premultiplied RGBA.
  float edge;      ///< 0 for a picture; for a glyph, the level of the field at which ink starts.
  float ground_y;  ///< The y before projection, for shaders that bend the world.
};

/// An off-screen picture. It starts transparent and lasts as long as every frame paints into it
/// or shows it.
struct RenderTarget {
  int id = 0;
  Pixels size{};

  bool operator==(const RenderTarget&) const = default;
};

struct Uniform {
  std::string name;
  float value = 0;

  bool operator==(const Uniform&) const = default;
};

struct Shader {
  std::string name;  ///< A file of the shaders folder; empty for plain drawing.
  std::vector<Uniform> uniforms;

  bool operator==(const Shader&) const = default;
};

/// Consecutive quads that share one draw call.
struct Batch {
  static constexpr int kUntextured = -1;

  std::optional<RenderTarget> destination;  ///< The window when empty.
  std::optional<Paint> clear;               ///< Fills the destination before the quads.
  std::optional<RenderTarget> source;       ///< Sampled in place of a page.
  int page = kUntextured;                   ///< Untextured only when there is no page to sample.
  Shader shader;
  std::size_t first_vertex = 0;
  std::size_t vertex_count = 0;
};

/// Where a text ended up, for tools that read the screen.
struct ShownText {
  std::string text;
  Vec2 centre{};  ///< Window pixels.
  Vec2 size{};    ///< Of its box, unturned, in window pixels.
  int layer = 0;  ///< How many covers lie under it.
  int lines = 1;
  double opacity = 1;
  std::size_t end_vertex = 0;  ///< Of the picture once it was drawn: all after it lie over it.
};

/// Where a button takes a press, or where a box holds words.
struct MarkedArea {
  Rect area;  ///< Window pixels.
  int layer = 0;
};

/// One finished frame, as a renderer takes it. The window starts black.
struct Picture {
  std::vector<Vertex> vertices;  ///< Four to a quad, going round it.
  std::vector<Batch> batches;
  std::vector<ShownText> texts;
  std::vector<MarkedArea> pressables;
  std::vector<MarkedArea> readables;
  /// Shapes that hide most of the window beneath them, as a dimmed overlay does.
  int covers = 0;
  /// The first vertex of the topmost of them: all drawn before it lies hidden.
  std::size_t top_cover_from = 0;
  /// The first vertex drawn in window pixels over the scene: buttons, panels and their words.
  std::size_t screen_layer_from = 0;
  /// Where the player's typing shows, in window pixels, while the game takes text.
  std::optional<Rect> typing_at;
};

}  // namespace radidode
