#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/atlas.h"
#include "engine/picture.h"
#include "engine/projection.h"
#include "engine/text_layout.h"

namespace radidode {

/// Where a picture's top left, top right, bottom right and bottom left go.
using Quad = std::array<Vec3, 4>;

struct SpriteStyle {
  double frame = 0;  ///< Wraps; a fraction is dropped.
  Vec2 scale{1, 1};
  double angle = 0;
  Paint paint = kWhite;
};

/// A sprite's frame stretched over a surface, whatever its size and origin.
struct Texture {
  Sprite sprite = kNoSprite;
  double frame = 0;
  Paint paint = kWhite;
  Rect part{0, 0, 1, 1};  ///< Of the frame, as fractions.
};

/// Builds one frame's `Picture`. Later drawing covers earlier drawing, in 3D too.
///
/// Flat calls take points of the current plane: the ground, unless a `Scope` says otherwise.
class DrawList {
  struct Space {
    Projection projection;
    std::optional<Vec3> eye;
    Vec3 plane_origin{};
    Vec3 plane_down{0, 1, 0};
    std::optional<RenderTarget> destination;
    std::optional<Rect> window_area;
  };

 public:
  /// Puts the space back as it was.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(DrawList& list) : list_(list), saved_(list.space_) {}
    Scope(DrawList& list, const Space& space) : Scope(list) { list.space_ = space; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { list_.space_ = saved_; }

   private:
    DrawList& list_;
    Space saved_;
  };

  explicit DrawList(const Atlas& atlas) : atlas_(atlas) {}

  void begin_frame(Pixels window_size);
  const Picture& picture() const { return picture_; }
  const Atlas& atlas() const { return atlas_; }

  void use_view(const Rect& area);
  void use_window() { use_view(Rect::at({}, window_size_)); }
  /// What follows is drawn in window pixels over the whole scene.
  void begin_screen_layer() {
    use_window();
    picture_.screen_layer_from = picture_.vertices.size();
  }
  void use_camera(const Camera& camera);

  /// Flat drawing with `area` filling the picture, even amid a 3D scene.
  Scope in_view(const Rect& area);
  /// Flat calls stand facing +y, with their (0, 0) at `anchor`.
  Scope upright_at(const Vec3& anchor);
  /// Flat calls lie at this height.
  Scope at_height(double z);
  /// Flat calls paint into the target, in its own pixels.
  Scope into(const RenderTarget& target);

  RenderTarget make_target(Pixels size) { return {++last_target_id_, size}; }
  /// Until it is changed again or the frame ends; `{}` is the window.
  void set_destination(const std::optional<RenderTarget>& target);
  void set_shader(Shader shader);
  void clear(Paint paint);
  void target(const RenderTarget& source, const Rect& area, Paint paint = kWhite);

  /// With its origin at the point.
  void sprite(Sprite id, Vec2 at, const SpriteStyle& style = {});
  void stretched(const Texture& texture, const Rect& area);
  void quad(const Texture& texture, const Quad& corners);

  void text(std::string_view text, Vec2 at, const TextStyle& style);
  Vec2 measure(std::string_view text, const TextStyle& style) const;
  /// Note a button's area, or a box of words, in the picture for tools that read the screen.
  void pressable(const Rect& area) { mark(picture_.pressables, area); }
  void readable(const Rect& area) { mark(picture_.readables, area); }
  /// Asks for typed text in this frame, which shows there.
  void take_typing(const Rect& area);

  void rectangle(const Rect& area, Paint paint);
  void gradient(const Rect& area, Paint top, Paint bottom);
  void rounded_rectangle(const Rect& area, double radius, Paint paint);
  void frame(const Rect& area, Paint paint, double thickness = 1, double radius = 0);
  void disc(const Circle& circle, Paint paint);
  void ring(const Circle& circle, Paint paint, double thickness = 1);
  void triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint);
  void line(Vec2 from, Vec2 to, Paint paint, double thickness = 1);

  /// Where the camera is; nowhere in a flat space.
  const std::optional<Vec3>& eye() const { return space_.eye; }
  /// The part of the current flat space that fills the window; none through the camera, upright,
  /// or into a target.
  const std::optional<Rect>& window_area() const { return space_.window_area; }

 private:
  Vec3 on_plane(Vec2 point) const {
    return space_.plane_origin + Vec3(point.x, 0, 0) + space_.plane_down * point.y;
  }
  Quad on_plane(const Rect& area) const;
  std::optional<Rect> flat_window_area(const Rect& area) const;
  /// The part of the plane that `area` covers once turned about (0, 0) and moved to `at`.
  Quad on_plane(const Rect& area, Vec2 at, double angle) const;

  void mark(std::vector<MarkedArea>& marks, const Rect& area) const;
  void glyphs(const TextLayout& layout, Vec2 at, const TextStyle& style, Paint paint, float edge);
  void fill(const Quad& corners, Paint top, Paint bottom);
  void fill_convex(std::span<const Vec2> outline, Paint paint);
  void fill_between(std::span<const Vec2> outer, std::span<const Vec2> inner, Paint paint);

  Batch& batch_for(int page, const std::optional<RenderTarget>& source = {});
  Batch& start_batch();
  void add_quad(Batch& batch, const Quad& corners, const Rect& uv, Paint top, Paint bottom,
                float edge = 0);

  const Atlas& atlas_;
  Picture picture_;
  Vec2 window_size_{1, 1};
  Space space_;
  Shader shader_;
  int last_target_id_ = 0;
};

}  // namespace radidode
