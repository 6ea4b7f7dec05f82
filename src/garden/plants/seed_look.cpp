/*
 * Draws the seed as a bag with its fruit on the label or, once it sprouts, as a small bush, flat
 * or upright to suit the view. The stage is worked out once in draw, and both views read it from
 * stage_. Drawing also changes state, as the notes count their own frames down while they show.
 */
#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/ui/message_box.h"
#include "engine/solids.h"
#include "garden/plants/growth.h"
#include "garden/plants/seed.h"

namespace radidode {
namespace {

// Stage 1 shows the bush at 0.2 of its size and stage 4 at 0.8, which leaves the full size to the
// grown bush.
constexpr double kScalePerStage = 0.2;
constexpr Paint kRingPaint{kWhite, 0.6};

}  // namespace

void Seed::draw(DrawList& out) {
  // At exactly 43,200 frames growth_stage gives none and the seed keeps stage 1; one frame later
  // it is at stage 2.
  stage_ = growth_stage(v_time).value_or(stage_);
  frame = stage_;
  in_3d() ? draw_upright(out) : draw_flat(out);
}

void Seed::draw_notes(DrawList& out) {
  const auto show = [&](int& frames_left, std::string_view text) {
    // A note set to 60 frames starts 29.5 away from y_2d and closes in on it as the frames run
    // out.
    if (frames_left > 0) draw_message(game(), out, {x_2d, y_2d - --frames_left / 2.0}, text);
  };
  show(float_message, "Cannot root in water.");
  show(too_close_message, "Too close to other plants!");
}

void Seed::draw_flat(DrawList& out) const {
  if (select()) out.ring({position(), size().x / 2}, kRingPaint, 2);
  if (stage_ > 0) {
    return out.sprite(spr_bg_bush3, position(),
                      {.frame = frame, .scale = Vec2(kScalePerStage * stage_)});
  }
  out.sprite(spr_seedbag, position());
  out.sprite(type, {x + 2, y - 8}, {.scale = Vec2(0.3)});
}

void Seed::draw_upright(DrawList& out) const {
  if (select()) {
    draw_cylinder(out, {.sprite = spr_seed_ring, .paint = kRingPaint},
                  {centred_box(), z - 5, z + 5}, {.segments = 12, .closed = false});
  }
  const auto stand = [&](Sprite picture, const Vec3& offset, Vec2 shown_size) {
    sprite_draw(*this, out,
                {.at = position_3d() + offset + Vec3(0, 0, bob_.value),
                 .sprite = picture,
                 .size = shown_size,
                 .frame = frame,
                 .breathing = true});
  };
  if (stage_ > 0) {
    // A share of the bush it will become, which is shown at its full size in both views.
    const Vec2 grown = out.atlas()[spr_bg_bush3].size;
    return stand(spr_bg_bush3, {}, grown * (kScalePerStage * stage_));
  }
  // The bag stands one unit off its label in y, so that the two pictures do not share a plane.
  stand(spr_seedbag, {0, -1, 0}, Vec2(kBagSize * d3d_Scale));
  constexpr Vec3 kOnLabel{1, 0, 15};
  stand(type, kOnLabel, size() * kScalePerStage * d3d_Scale);
}

}  // namespace radidode
