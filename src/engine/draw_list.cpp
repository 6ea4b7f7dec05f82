#include "engine/draw_list.h"

#include <utility>

namespace radidode {
namespace {

std::array<std::uint8_t, 4> premultiplied(Paint paint) {
  const auto alpha = static_cast<int>(std::fmin(std::fmax(paint.alpha, 0), 1) * 256);
  const auto faded = [alpha](int channel) {
    return static_cast<std::uint8_t>(channel * alpha >> 8);
  };
  return {faded(paint.color.red), faded(paint.color.green), faded(paint.color.blue), faded(255)};
}

/// `inner` as fractions of `outer`.
Rect fractions_of(const Rect& inner, const Rect& outer) {
  return Rect::at((inner.origin() - outer.origin()) / outer.size(), inner.size() / outer.size());
}

Rect piece_of(const Rect& whole, const Rect& fractions) {
  return Rect::at(whole.origin() + fractions.origin() * whole.size(),
                  fractions.size() * whole.size());
}

Quad piece_of(const Quad& whole, const Rect& fractions) {
  const auto point = [&whole](double across, double down) {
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
  window_size_ = window_size;
  shader_ = {};
  space_ = {};
  use_window();
}

void DrawList::use_view(const Rect& area) {
  space_ = {.projection = Projection::flat(area), .destination = space_.destination};
}

void DrawList::use_camera(const Camera& camera) {
  space_ = {.projection = Projection::perspective(camera),
            .eye = camera.eye,
            .destination = space_.destination};
}

DrawList::Scope DrawList::in_view(const Rect& area) {
  return {*this, {.projection = Projection::flat(area), .destination = space_.destination}};
}

DrawList::Scope DrawList::upright_at(const Vec3& anchor) {
  Space space = space_;
  space.plane_origin = anchor;
  space.plane_down = {0, 0, -1};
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

void DrawList::clear(Paint paint) { start_batch().clear = paint; }

void DrawList::target(const RenderTarget& source, const Rect& area, Paint paint) {
  add_quad(batch_for(Batch::kUntextured, source), on_plane(area), {0, 0, 1, 1}, paint, paint);
}

void DrawList::sprite(Sprite id, Vec2 at, const SpriteStyle& style) {
  const SpriteInfo& info = atlas_[id];
  if (info.frames.empty()) return;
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
  add_quad(batch_for(shown.page), piece_of(corners, fractions_of(kept, part)),
           piece_of(shown.uv, fractions_of(kept, shown.covered)), texture.paint, texture.paint);
}

Vec3 DrawList::on_plane(Vec2 point) const {
  return space_.plane_origin + Vec3(point.x, 0, 0) + space_.plane_down * point.y;
}

Quad DrawList::on_plane(const Rect& area) const { return on_plane(area, {}, 0); }

Quad DrawList::on_plane(const Rect& area, Vec2 at, double angle) const {
  const auto corner = [&](double x, double y) { return on_plane(at + rotated({x, y}, angle)); };
  return {corner(area.left, area.top), corner(area.right, area.top),
          corner(area.right, area.bottom), corner(area.left, area.bottom)};
}

Batch& DrawList::batch_for(int page, const std::optional<RenderTarget>& source) {
  if (!picture_.batches.empty()) {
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
  const auto add = [&](const Vec3& point, double u, double v, std::array<std::uint8_t, 4> color) {
    const glm::vec4 clip = space_.projection(point);
    picture_.vertices.push_back({.clip = {clip.x, clip.y, clip.z, clip.w},
                                 .uv = {static_cast<float>(u), static_cast<float>(v)},
                                 .color = color,
                                 .edge = edge,
                                 .ground_y = static_cast<float>(point.y)});
  };
  const auto upper = premultiplied(top);
  const auto lower = premultiplied(bottom);
  add(corners[0], uv.left, uv.top, upper);
  add(corners[1], uv.right, uv.top, upper);
  add(corners[2], uv.right, uv.bottom, lower);
  add(corners[3], uv.left, uv.bottom, lower);
  batch.vertex_count += corners.size();
}

}  // namespace radidode
