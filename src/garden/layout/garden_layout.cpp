/*
 * Sets out the garden's plots and borders once, in the first step. The first segment is laid out
 * in any case; a bought right segment gets either its construction sign or its bushes and plots,
 * after which the garden is widened and the object removes itself. Without that purchase it stays
 * and is drawn as the buoy. Flags in the shared state keep borders from being planted again.
 */
#include "garden/layout/garden_layout.h"

#include <tuple>
#include <utility>

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/layout/borders.h"
#include "garden/layout/construction_sign.h"
#include "garden/plots.h"

namespace radidode {
namespace {

constexpr double kSegmentWidth = kDesignSize.x;

auto calendar_day(DateTime moment) {
  const LocalTime time = moment.local();
  // Tuples compare year first, then month, then day, so 31 December comes before 1 January of the
  // next year. A purchase at 23:59 is finished a minute later, one at 00:01 only after nearly a
  // day.
  return std::tuple(time.year, time.month, time.day);
}

}  // namespace

bool is_segment_finished(DateTime bought, DateTime now) {
  return calendar_day(bought) < calendar_day(now);
}

void GardenAddRightGarden::create() { sprite = spr_expansion_buoy; }

void GardenAddRightGarden::step() {
  // `exchange` hands back the old value, so the first step passes and later ones stop here.
  if (std::exchange(upgradesConstructed, true)) return;
  lay_out_first_segment();
  if (!state().upgradeRight) return;
  lay_out_right_segment();
  // Happens even while the segment is still being built, so the sign stands inside the garden's
  // width.
  state().garden_width += kSegmentWidth;
  destroy();
}

void GardenAddRightGarden::draw(DrawList& out) {
  constexpr double kKeelHeight = -48;  // It floats in the sea, which lies below the lawn.
  // Worked out at each draw, so the buoy follows the garden's size: a width of 600 puts it at 700.
  move_to({state().garden_width * 7 / 6, state().garden_height / 2});
  set_depth();
  if (!in_3d()) return Entity::draw(out);
  sprite_draw(*this, out, {.at = {x, y, kKeelHeight}, .sprite = sprite});
}

void GardenAddRightGarden::lay_out_first_segment() {
  add_plots(0);
  if (!std::exchange(state().originalbushescreated, true)) plant_first_border(game());
}

void GardenAddRightGarden::lay_out_right_segment() {
  if (!is_segment_finished(state().upgradeRightDate, game().host.now())) {
    world().spawn<ConstructionSign>({1.5 * kSegmentWidth, state().garden_height / 2});
    // Leaves before the flag below is touched, so the bushes are still planted when a later layout
    // finds the segment finished.
    return;
  }
  if (!std::exchange(state().originalrightbushescreated, true)) plant_right_border(game());
  add_plots(kSegmentWidth);
}

void GardenAddRightGarden::add_plots(double left) {
  world().spawn<GardenSection>({left, 0});
  // A segment is two plots deep, one `garden_height` each, which is why the border walls reach to
  // twice that height.
  world().spawn<GardenSection>({left, state().garden_height});
}

}  // namespace radidode
