/*
 * Gathers drawing calls into one list of vertices, already projected, and the batches that split
 * it. A sprite is laid on the current plane by on_plane, trimmed in quad and projected by add_quad
 * into the batch that batch_for picks. space_ holds the projection, plane and destination, and
 * shader_ the shader; both affect later calls only, so they must be set before drawing. Batches
 * keep the order of the calls. begin_frame comes first in each frame, as it empties the picture
 * and resets that state.
 */
#include "engine/draw_list.h"

#include <utility>

#include "engine/glyph_pages.h"

namespace radidode {
namespace {

inline std::array<std::uint8_t, 4> premultiplied(Paint paint) {
  // Opacity becomes 0 to 256, so that the shift by 8 leaves opaque channels whole: 255 * 256 >> 8
  // is 255, while half opacity gives 127. The test sends NaN to 0.
  const int alpha = paint.alpha > 0 ? static_cast<int>(std::min(paint.alpha, 1.0) * 256) : 0;
  const auto faded = [alpha](int channel) {
    return static_cast<std::uint8_t>(channel * alpha >> 8);
  };
  return {faded(paint.color.red), faded(paint.color.green), faded(paint.color.blue), faded(255)};
}

/// `inner` as fractions of `outer`.
Rect fractions_of(const Rect& inner, const Rect& outer) {
  // outer must have width and height; quad sees to that by refusing an empty overlap first.
  return Rect::at((inner.origin() - outer.origin()) / outer.size(), inner.size() / outer.size());
}

Rect piece_of(const Rect& whole, const Rect& fractions) {
  return Rect::at(whole.origin() + fractions.origin() * whole.size(),
                  fractions.size() * whole.size());
}

Quad piece_of(const Quad& whole, const Rect& fractions) {
  const auto point = [&whole](double across, double down) {
    // Corners run top left, top right, bottom right, bottom left, so 3 to 2 is the bottom edge
    // from left to right.
    const Vec3 top = whole[0] + (whole[1] - whole[0]) * across;
    const Vec3 bottom = whole[3] + (whole[2] - whole[3]) * across;
    return top + (bottom - top) * down;
  };
  return {point(fractions.left, fractions.top), point(fractions.right, fractions.top),
          point(fractions.right, fractions.bottom), point(fractions.left, fractions.bottom)};
}

}  // namespace

void DrawList::begin_frame(Pixels window_size) {
  picture_.vertices.clear();
  picture_.batches.clear();
  picture_.texts.clear();
  picture_.pressables.clear();
  picture_.readables.clear();
  picture_.covers = 0;
  picture_.top_cover_from = 0;
  picture_.screen_layer_from = 0;
  picture_.typing_at.reset();
  window_size_ = window_size;
  shader_ = {};
  space_ = {};
  use_window();
  if (atlas_.typeface.more) atlas_.typeface.more->next_frame();
}

std::optional<Rect> DrawList::flat_window_area(const Rect& area) const {
  // A render target's coordinates are not those of the window, so there is no area to give.
  if (space_.destination) return std::nullopt;
  return area;
}

void DrawList::use_view(const Rect& area) {
  // A fresh Space also puts the plane back to its default; only the destination carries over.
  space_ = {.projection = Projection::flat(area),
            .destination = space_.destination,
            .window_area = flat_window_area(area)};
}

void DrawList::use_camera(const Camera& camera) {
  space_ = {.projection = Projection::perspective(camera),
            .eye = camera.eye,
            .destination = space_.destination};
}

DrawList::Scope DrawList::in_view(const Rect& area) {
  return {*this,
          {.projection = Projection::flat(area),
           .destination = space_.destination,
           .window_area = flat_window_area(area)}};
}

DrawList::Scope DrawList::upright_at(const Vec3& anchor) {
  Space space = space_;
  space.plane_origin = anchor;
  // Down the picture is down in z, so a point at y = -10 stands 10 above the anchor.
  space.plane_down = {0, 0, -1};
  space.window_area.reset();
  return {*this, space};
}

DrawList::Scope DrawList::at_height(double z) {
  Space space = space_;
  space.plane_origin = {0, 0, z};
  space.plane_down = {0, 1, 0};
  return {*this, space};
}

DrawList::Scope DrawList::into(const RenderTarget& target) {
  return {*this,
          {.projection = Projection::flat(Rect::at({}, target.size)), .destination = target}};
}

void DrawList::set_destination(const std::optional<RenderTarget>& target) {
  space_.destination = target;
}

void DrawList::set_shader(Shader shader) { shader_ = std::move(shader); }

// A new batch, because a clear put on the last one would also concern vertices already in it.
void DrawList::clear(Paint paint) { start_batch().clear = paint; }

void DrawList::target(const RenderTarget& source, const Rect& area, Paint paint) {
  add_quad(batch_for(Batch::kUntextured, source), on_plane(area), {0, 0, 1, 1}, paint, paint);
}

void DrawList::sprite(Sprite id, Vec2 at, const SpriteStyle& style) {
  const SpriteInfo& info = atlas_[id];
  if (info.frames.empty()) return;
  // Measured from the sprite's origin, so that on_plane turns it about that point.
  const Rect area = Rect::at(-info.origin * style.scale, info.size * style.scale);
  quad({.sprite = id, .frame = style.frame, .paint = style.paint}, on_plane(area, at, style.angle));
}

void DrawList::stretched(const Texture& texture, const Rect& area) {
  quad(texture, on_plane(area));
}

void DrawList::quad(const Texture& texture, const Quad& corners) {
  const SpriteInfo& info = atlas_[texture.sprite];
  if (info.frames.empty() || texture.paint.alpha <= 0) return;
  const SpriteFrame& shown = info.frames[info.frame_at(texture.frame)];

  const Rect& part = texture.part;
  const Rect kept{std::max(part.left, shown.covered.left), std::max(part.top, shown.covered.top),
                  std::min(part.right, shown.covered.right),
                  std::min(part.bottom, shown.covered.bottom)};
  if (kept.width() <= 0 || kept.height() <= 0) return;
  // The corners span part and the texture spans covered, so the overlap is measured against each.
  // For the right half of a frame covered from 0.25 to 0.75 across, 0.5 to 0.75 is kept: the left
  // half of the quad and the right half of the texture.
  add_quad(batch_for(shown.page), piece_of(corners, fractions_of(kept, part)),
           piece_of(shown.uv, fractions_of(kept, shown.covered)), texture.paint, texture.paint);
}

Quad DrawList::on_plane(const Rect& area) const {
  return {on_plane(Vec2(area.left, area.top)), on_plane(Vec2(area.right, area.top)),
          on_plane(Vec2(area.right, area.bottom)), on_plane(Vec2(area.left, area.bottom))};
}

Quad DrawList::on_plane(const Rect& area, Vec2 at, double angle) const {
  if (angle == 0) return on_plane(area.moved(at));
  const auto corner = [&](double x, double y) { return on_plane(at + rotated({x, y}, angle)); };
  return {corner(area.left, area.top), corner(area.right, area.top),
          corner(area.right, area.bottom), corner(area.left, area.bottom)};
}

Batch& DrawList::batch_for(int page, const std::optional<RenderTarget>& source) {
  if (!picture_.batches.empty()) {
    // Only the last batch may be joined; adding to an earlier one would change the drawing order.
    Batch& last = picture_.batches.back();
    if (last.page == page && last.source == source && last.destination == space_.destination &&
        last.shader == shader_) {
      return last;
    }
  }
  Batch& batch = start_batch();
  batch.page = page;
  batch.source = source;
  return batch;
}

Batch& DrawList::start_batch() {
  return picture_.batches.emplace_back(Batch{.destination = space_.destination,
                                             .shader = shader_,
                                             .first_vertex = picture_.vertices.size()});
}

void DrawList::add_quad(Batch& batch, const Quad& corners, const Rect& uv, Paint top, Paint bottom,
                        float edge) {
  const auto upper = premultiplied(top);
  const auto lower = premultiplied(bottom);
  const auto left = static_cast<float>(uv.left);
  const auto right = static_cast<float>(uv.right);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const bool is_upper = i < 2;
    const bool is_right = i == 1 || i == 2;
    const glm::vec4 clip = space_.projection(corners[i]);
    // Filled in where it lies: copying a vertex just made takes longer than making it.
    Vertex& vertex = picture_.vertices.emplace_back();
    vertex.clip = {clip.x, clip.y, clip.z, clip.w};
    vertex.uv = {is_right ? right : left, static_cast<float>(is_upper ? uv.top : uv.bottom)};
    vertex.color = is_upper ? upper : lower;
    vertex.edge = edge;
    vertex.ground_y = static_cast<float>(corners[i].y);
  }
  // The new vertices lie at the end of the list, so batch must be the last one for its run to stay
  // unbroken.
  batch.vertex_count += corners.size();
}

}  // namespace radidode
