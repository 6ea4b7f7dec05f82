/*
 * Carries an egg from laying to hatching. The step ages it and watches for a long press; the end
 * step then places it, lets it be carried or sold, starts the hatching and floats it in the pond.
 * Shell picture and colour are tied by one table, read from picture to colour for a catalogue egg
 * and from colour to picture for one given its colour after spawning. Hatching hands its data to a
 * new creature and ends the egg.
 */
#include "creatures/egg.h"

#include "art/common.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "creatures/deze.h"
#include "creatures/heredity.h"
#include "creatures/names.h"
#include "garden/goods/fruit.h"
#include "garden/plots.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr double kIncubation = 18'000;
// On top of the usual one, this makes six a frame, so a whole incubation afloat takes about 3000
// frames instead of 18000.
constexpr double kPondWarmth = 5;  ///< Extra frames of incubation per frame afloat.

struct Shell {
  Sprite sprite;
  Color color;
};

// Searched both by sprite and by colour, so each may appear only once.
constexpr std::array<Shell, 6> kShells{{
    {spr_Egg_Blue, {103, 187, 236}},
    {spr_Egg_Red, {236, 103, 103}},
    {spr_Egg_Purple, {236, 103, 236}},
    {spr_Egg_BrownOrange, {237, 166, 104}},
    {spr_Egg_LimeGreen, {104, 237, 129}},
    {spr_Egg_White, {254, 254, 254}},
}};

}  // namespace

// A sprite that is not in the shell table leaves the colour as it was.
void Egg::take_look_of(const CatalogueRow& row) {
  sprite = row.items_sprite;
  lore = row.items_lore;
  for (const Shell& shell : kShells) {
    if (shell.sprite == sprite) vcolor = shell.color;
  }
}

void Egg::save_to(GardenData& garden) const { garden.eggs.push_back({*this, {.x = x, .y = y}}); }

void Egg::create() {
  sprite = spr_Egg;
  name = random_egg_name(random());
  draw_talents(*this, random());
  // The plain shell shows for a few frames, which gives whoever spawned the egg time to set its
  // colour before the picture is chosen from it.
  set_timer(Timer::show_color, 5);
}

void Egg::timer_fired(TimerId /*timer*/) {
  // An egg may already be hatching by now, and a shell picture would replace that animation.
  if (is_hatching()) return;
  for (const Shell& shell : kShells) {
    if (shell.color == vcolor) sprite = shell.sprite;
  }
}

void Egg::step() {
  vtime += 1;
  answer_hold();
  keep_apart_from<Fruit>(*this);
  keep_apart_from<Egg>(*this);
}

void Egg::end_step() {
  keep_inside_garden(*this);
  set_depth();
  // Carrying sets its own depth, so it has to follow `set_depth`.
  if (select()) be_carried();
  // Being carried over the store sells and destroys the egg.
  if (!is_alive()) return;
  start_hatching_if_due();
  float_in_pond();
  // Cleared each frame so that `sink` starts from ground level, not from last frame's height.
  z = 0;
  sink(*this);
}

void Egg::draw(DrawList& out) {
  constexpr double kBillboardSide = 25.6;
  constexpr Paint kShade{kWhite, 0.4};
  // A shadow belongs only to an egg resting on the ground, neither bobbing nor sunk.
  const bool is_dry = bob_.value == 0 && z == 0;
  if (in_3d()) {
    if (is_dry) out.sprite(s_Shadow, position(), {.scale = {0.16, 0.3}, .paint = kShade});
    sprite_draw(*this, out,
                {.at = {x, y, z + bob_.value},
                 .sprite = sprite,
                 .size = Vec2(kBillboardSide),
                 .frame = frame,
                 .breathing = true});
  } else {
    if (is_dry) out.sprite(s_Shadow, {x, y + 28}, {.scale = {0.36, 0.36}, .paint = kShade});
    out.sprite(sprite, {x, y + bob_.value}, {.frame = frame, .scale = Vec2(0.5)});
  }
}

void Egg::answer_hold() {
  constexpr Vec2 kGrip{64, 64};
  const bool pressed_on = world_button(game()).held &&
                          Rect::around(position(), kGrip).surrounds(state().ground_pointer());
  // Letting go or sliding off the egg starts the count again, so only an unbroken press picks it
  // up.
  if (!pressed_on) return hold_.reset();
  if (hold_.advance(true) && check_for_hold(game(), category())) take_hold();
}

void Egg::be_carried() {
  if (!follow_hand()) return;
  depth = kCarriedDepth;
  if (!is_over_store()) return;
  // The sale goes by the sprite, so it comes before the egg is destroyed.
  sell_item(state().coins, sprite);
  destroy();
}

void Egg::start_hatching_if_due() {
  constexpr double kHatchingSpeed = 0.15;
  // With no creature in the garden an egg does not wait for its time, but begins to hatch at once.
  if (vtime <= kIncubation && world().exists<Deze>()) return;
  sprite = spr_EggNormal_Hatch;
  frame_speed = kHatchingSpeed;
}

void Egg::float_in_pond() {
  const bool in_pond = is_in_pond(*this);
  if (in_pond) vtime += kPondWarmth;
  // An egg held over the pond still gains the warmth, but it neither bobs nor drifts, and its
  // bobbing starts afresh once released.
  if (!in_pond || select()) {
    bob_ = kBob;
    return;
  }
  bob_.advance();
  drift(*this, 1);
}

void Egg::hatch() {
  Deze& hatchling = world().spawn<Deze>(position());
  // Reads the egg, so the egg is destroyed only after the hatchling has everything.
  hatch_into(*this, hatchling);
  hatchling.become_selected();
  destroy();
}

}  // namespace radidode
