/*
 * Hands out places as racers touch the line and ends the race once the player's racer has its own.
 * collisions() does this until race_over is set. draw() adds the arch in 3D, while the flat stripe
 * is a separate object spawned in create().
 */
#include "minigames/race/finish_line.h"

#include "art/race.h"
#include "engine/solids.h"
#include "engine/world.h"
#include "minigames/race/ground.h"
#include "minigames/race/player_racer.h"
#include "minigames/race/race_controller.h"

namespace radidode {

void MiniGame3_Finishline::create() {
  sprite = spr_race_finish;
  set_depth();
  // The stripe lies beneath all racers; the arch stands among them.
  world().spawn<MiniGame3_Bg1>(position(), spr_race_finish);
}

void MiniGame3_Finishline::collisions() {
  if (race_.race_over) return;
  const Shape line = shape();
  for (Racer& racer : world().all<Racer>()) {
    if (line.touches(racer.shape())) give_place(racer);
  }
  if (world().first<MiniGame3_P_Deze>()->place == 0) return;

  if (race_.clock.beats(race_.record())) race_.record() = race_.clock.time();
  // Those still running get the next places in the order the world lists them; give_place() passes
  // over those who have one.
  for (Racer& racer : world().all<Racer>()) give_place(racer);
  race_.race_over = true;
}

void MiniGame3_Finishline::draw(DrawList& out) {
  constexpr double kHeight = 256;
  constexpr double kBannerHeight = 16;
  constexpr Vec2 kPostSize{6, 6};
  if (!in_3d() || !inCameraView()) return;
  const Vec2 half{size().x / 2, 0};
  draw_wall(out, {.sprite = sprite}, position() - half, position() + half, kHeight - kBannerHeight,
            kHeight);
  for (const Vec2 foot : {position() - half, position() + half}) {
    draw_cylinder(out, {.sprite = spr_race_post}, {Rect::around(foot, kPostSize), -5, kHeight},
                  {.segments = 8});
  }
}

void MiniGame3_Finishline::give_place(Racer& racer) {
  // Zero means not yet placed, so a racer that stays on the line keeps the place it got.
  if (racer.place == 0) racer.take_place(++place);
}

}  // namespace radidode
