#include "creatures/chat_bubble.h"

#include "art/common.h"
#include "core/game.h"
#include "core/ui/keep_inside.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

constexpr int kLifetime = 180;
constexpr Vec2 kTailOffset{16, -64};
constexpr double kStackHeight = 64;
constexpr double kPictureScale = 0.5;

/// Where a bubble would cover another.
Rect crowding_box(const Entity& bubble) {
  const Vec2 size = bubble.size();
  return Rect{-size.x / 4, -size.y, size.x / 1.5, 0}.moved(bubble.position());
}

}  // namespace

void VazudChatBubble::show(GameEntity& speaker, std::string_view text) {
  for (VazudChatBubble& older : speaker.world().all<VazudChatBubble>()) {
    if (older.idtofollow.get() == &speaker) older.destroy();
  }
  speaker.world().spawn<VazudChatBubble>(speaker.position(), speaker, text);
}

void VazudChatBubble::create() {
  sprite = spr_speech_bubble;
  set_timer(Timer::pop, kLifetime);
}

void VazudChatBubble::end_step() {
  if (!idtofollow) return destroy();
  move_to(idtofollow->position());
  depth = -y - 1;
}

void VazudChatBubble::draw(DrawList& out) {
  const Vec2 tail = kTailOffset - Vec2(0, is_behind_another() ? kStackHeight : 0);
  if (!in_3d()) {
    const Vec2 at = position() + tail;
    return draw_at(out, at + inward_shift(game(), out, picture_box(at, 1)), 1);
  }
  const Vec3 anchor{x, y, 0};
  const Vec2 shift = inward_shift_upright(game(), anchor, picture_box(tail, d3d_Scale));
  const auto upright = out.upright_at(anchor);
  draw_at(out, tail + shift, d3d_Scale);
}

/// What the bubble's picture covers, drawn at that point and size.
Rect VazudChatBubble::picture_box(Vec2 tail, double size) const {
  const SpriteInfo& picture = game().host.atlas()[sprite];
  const double shown_scale = kPictureScale * size;
  return Rect::at(tail - picture.origin * shown_scale, picture.size * shown_scale);
}

/// Of two that are level, the newer gives way.
bool VazudChatBubble::is_behind_another() const {
  bool is_older = true;
  for (const VazudChatBubble& other : world().all<VazudChatBubble>()) {
    if (&other == this) is_older = false;
    if (other.y < y || (other.y == y && !is_older)) continue;
    if (other.shape().touches(crowding_box(*this)) || shape().touches(crowding_box(other))) {
      return true;
    }
  }
  return false;
}

void VazudChatBubble::draw_at(DrawList& out, Vec2 tail, double size) const {
  constexpr Vec2 kTextCentre{83, -66.5};
  const double text_scale = 0.9 - static_cast<double>(whatToSay.size()) / 128;
  const TextStyle style{.font = font_stats,
                        .scale = text_scale * size,
                        .paint = kBlack,
                        .wrap_width = Entity::size().x * kPictureScale,
                        .line_spacing = 32};
  out.sprite(sprite, tail, {.scale = Vec2(kPictureScale * size), .paint = {tint, alpha}});
  out.text(whatToSay, tail + kTextCentre * size, style.centred());
}

}  // namespace radidode
