#include "creatures/chat_bubble.h"

#include "art/common.h"
#include "core/game.h"
#include "core/ui/keep_inside.h"
#include "core/ui/style.h"
#include "creatures/vazud.h"

namespace radidode {
namespace {

constexpr int kLifetime = 180;
constexpr Vec2 kTailOffset{16, -64};
constexpr double kStackHeight = 64;
constexpr double kPictureScale = 0.5;
/// More than any move that keeps a bubble in the window.
constexpr double kTailDetached = 1e6;

/// Which way a bubble grows from its tail: to the right or left, up or down. It tries them in this
/// order and takes the first that fits, so that the tail can stay on its speaker.
constexpr std::array<Vec2, 4> kWays{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

/// Hanging below its speaker, a bubble points up at its foot.
Vec2 tail_for(Vec2 way, bool is_stacked) {
  const double lift = kTailOffset.y - (is_stacked ? kStackHeight : 0);
  return {kTailOffset.x * way.x, way.y > 0 ? lift : -lift + kTailOffset.y};
}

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
  const bool is_stacked = is_behind_another();
  const double size = in_3d() ? d3d_Scale : 1;
  const Vec3 anchor{x, y, 0};
  const auto shift_for = [&](Vec2 tail, Vec2 way) {
    const Rect box = picture_box(tail, size, way);
    if (!in_3d()) return inward_shift(game(), out, box, Clearance::window_and_furniture);
    return inward_shift_upright(game(), anchor, box, Clearance::window_and_furniture);
  };
  // In 2D the tail is placed in the scene; in 3D on the upright plane through the speaker.
  const Vec2 origin = in_3d() ? Vec2{} : position();
  const Rect speaker = speaker_box(size).moved(origin);
  // Best a bubble that need not move; then one whose tail, moved, still lies on its speaker.
  const auto cost = [&](Vec2 way, Vec2 shift) {
    const bool keeps_tail = speaker.contains(origin + tail_for(way, is_stacked) + shift);
    return length_of(shift) + (keeps_tail ? 0 : kTailDetached);
  };
  Vec2 best_way = kWays[0];
  Vec2 best_shift = shift_for(origin + tail_for(best_way, is_stacked), best_way);
  for (const Vec2 way : kWays) {
    if (best_shift == Vec2{}) break;
    const Vec2 shift = shift_for(origin + tail_for(way, is_stacked), way);
    if (cost(way, shift) < cost(best_way, best_shift)) {
      best_way = way;
      best_shift = shift;
    }
  }
  const Vec2 tail = origin + tail_for(best_way, is_stacked) + best_shift;
  if (!in_3d()) return draw_at(out, tail, size, best_way);
  const auto upright = out.upright_at(anchor);
  draw_at(out, tail, size, best_way);
}

/// Where a tail still points at its speaker, about the speaker's foot: over its body, from the
/// foot up to where a tail stands at rest.
Rect VazudChatBubble::speaker_box(double size) const {
  const auto* creature = dynamic_cast<const Vazud*>(idtofollow.get());
  if (creature == nullptr) return {};
  const Rect body = creature->body_box().scaled(size);
  return {body.left, std::min(body.top, kTailOffset.y), body.right, 0};
}

/// What the bubble's picture covers, drawn at that point and size, growing that way.
Rect VazudChatBubble::picture_box(Vec2 tail, double size, Vec2 way) const {
  const SpriteInfo& picture = game().host.atlas()[sprite];
  const Vec2 shown_scale = kPictureScale * size * way;
  return Rect::spanning(tail - picture.origin * shown_scale,
                        tail + (picture.size - picture.origin) * shown_scale);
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

void VazudChatBubble::draw_at(DrawList& out, Vec2 tail, double size, Vec2 way) const {
  constexpr Vec2 kTextCentre{83, -66.5};
  const double text_scale = 0.9 - static_cast<double>(whatToSay.size()) / 128;
  const TextStyle style{.font = font_stats,
                        .scale = text_scale * size,
                        .paint = kBlack,
                        .wrap_width = Entity::size().x * kPictureScale,
                        .line_spacing = 32};
  out.sprite(sprite, tail, {.scale = kPictureScale * size * way, .paint = {tint, alpha}});
  out.text(whatToSay, tail + kTextCentre * size * way, style.centred());
}

}  // namespace radidode
