/*
 * Takes a paving tile from bag to floor. A held bag snaps to a grid and notes whether its cell is
 * free; a double tap then sets placed, which switches step, end_step and draw to the laid tile.
 * From then on it cannot be picked up, and its menu offers to destroy it for a refund. On a timer,
 * each tile also looks for its four neighbours, to know where to draw a grassy edge.
 */
#include "garden/props/paving_tile.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/camera/shown_area.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "engine/solids.h"
#include "garden/scenery/levels.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

struct Side {
  Vec2 toward;
  Sprite grass_edge;
};

// has_neighbour_ goes by the same index, so the order here must match in look_for_neighbours and
// draw_paving, and both must have four entries.
constexpr std::array<Side, 4> kSides{{{{1, 0}, spr_decoration_grassright},
                                      {{-1, 0}, spr_decoration_grassleft},
                                      {{0, 1}, spr_decoration_grassbottom},
                                      {{0, -1}, spr_decoration_grasstop}}};

// Rounds to the nearest multiple of kCell: 140 goes to 98 and 150 to 196.
double on_grid(double value) {
  return std::round(value / ground_object::kCell) * ground_object::kCell;
}

}  // namespace

ground_object::ground_object()
    : Carriable(HoldCategory::other), SignMenu(*this, {.dismissal = Dismissal::at_once}) {}

void ground_object::create() {
  hit_box = Rect::around({}, Vec2(kCell));
  set_timer(Timer::census, 2);
}

void ground_object::step() {
  // The hit boxes go by the entity's size, which is the cell whatever the picture.
  if (const Vec2 picture = game().host.atlas()[sprite].size; picture.x > 0) scale = kCell / picture;
  if (!placed) return fix_on_double_tap();
  // A bag can be fixed while it is still in the hand, which must then let go of it.
  if (select()) hand_of(game()).let_go();
  menu_step();
}

void ground_object::end_step() {
  return_to_lawn();
  // Leaving here keeps a laid tile from being dragged or taken hold of again.
  if (placed) {
    depth = kPavingDepth;
    return;
  }
  set_depth();
  dropped = false;
  if (select()) return drag_over_grid();
  bob_if_afloat();
  take_hold_on_press(cell(), Vec2(kBagSize * d3d_Scale));
}

void ground_object::draw(DrawList& out) {
  if (!inCameraView()) return;
  if (placed) return draw_paving(out);
  if (select()) draw_preview(out);
  draw_bag(out);
}

void ground_object::confirmed() {
  constexpr double kRefund = 50;
  state().coins += kRefund;
  destroy();
}

void ground_object::save_to(GardenData& garden) const {
  garden.tiles.push_back({*this, Placement::of(*this)});
  garden.tiles.back().in_inventory = in_inventory;
}

void ground_object::look_for_neighbours() {
  constexpr int kInterval = 180;
  // The timer is set anew at each census, so the edges can lag up to 180 frames behind a neighbour
  // that comes or goes.
  set_timer(Timer::census, kInterval);
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const Vec2 next = position() + kSides[i].toward * kCell;
    // Exact equality works because dragged tiles lie on whole multiples of kCell: one at (98, 196)
    // looks to its right for one at (196, 196).
    const auto lies_there = [next](const ground_object& tile) { return tile.position() == next; };
    has_neighbour_[i] = world().find<ground_object>(lies_there) != nullptr;
  }
}

void ground_object::fix_on_double_tap() {
  update_screen_position();
  // canplace starts out false, so a new bag has to be dragged over a free cell before a double tap
  // can fix it.
  if (!state().doubletapped || !canplace || !is_double_tap_target()) return;
  placed = true;
  for (ground_object& tile : world().all<ground_object>()) tile.close_menu();
}

bool ground_object::is_tapped() const {
  if (placed) return cell().surrounds(state().ground_pointer());
  // A bag, where it stands as where it lies.
  return cell().surrounds(state().ground_pointer()) ||
         is_picture_pointed_at(Vec2(kBagSize * d3d_Scale));
}

Rect ground_object::tap_box() const {
  const Rect on_cell = block_on_view(game(), cell(), z, z);
  if (placed || !in_3d()) return on_cell;
  const double bag = kBagSize * d3d_Scale;
  // The bag rises from its foot, so it can show outside its cell on the view. The box returned
  // covers both.
  const Rect on_bag = upright_on_view(game(), position_3d(), {-bag / 2, -bag, bag / 2, 0});
  return {std::min(on_cell.left, on_bag.left), std::min(on_cell.top, on_bag.top),
          std::max(on_cell.right, on_bag.right), std::max(on_cell.bottom, on_bag.bottom)};
}

void ground_object::return_to_lawn() {
  // Moves by whole cells, one a frame, rather than to the nearest edge, which could take a tile
  // off the grid. From -98 it goes to 0.
  const auto step_back = [](double& value, double limit) {
    if (value < 0) value += kCell;
    if (value > limit) value -= kCell;
  };
  step_back(x, state().garden_width);
  step_back(y, state().garden_height);
}

void ground_object::drag_over_grid() {
  bob_ = kBob;
  if (!follow_hand()) return;
  // Snapping comes before the test below, which has to look at the cell where the tile would be
  // laid and not at the hand.
  move_to({on_grid(x), on_grid(y)});
  // Only the middle of the cell is tested, so tiles in the cells beside it do not count, and the
  // tile itself is left out.
  canplace = world().touching<ground_object>(position(), this) == nullptr;
  depth = kCarriedDepth;
  if (!is_over_store()) return;
  sell_item(state().coins, sprite);
  destroy();
}

void ground_object::bob_if_afloat() {
  if (is_in_pond(*this) || water_band_of(*this) != WaterBand::lawn) bob_.advance();
}

void ground_object::draw_paving(DrawList& out) const {
  const auto lay = [&](Sprite picture) {
    sprite_draw_ground(*this, out, {.at = position_3d(), .sprite = picture, .size = Vec2(kCell)});
  };
  lay(sprite);
  // The edges are laid over the tile at the same size. Until the first census no neighbour is
  // known, and all four show.
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    if (!has_neighbour_[i]) lay(kSides[i].grass_edge);
  }
}

void ground_object::draw_preview(DrawList& out) const {
  constexpr double kAlpha = 0.6;
  constexpr double kSlabHeight = 5;
  if (in_3d()) {
    // An occupied cell shows another picture in 3D, but a red tint in 2D.
    const Texture face{.sprite = canplace ? sprite : spr_decoration_taken,
                       .paint = {kWhite, kAlpha}};
    draw_block(out, face, {cell(), 0, kSlabHeight});
  } else {
    out.stretched({.sprite = sprite, .paint = {canplace ? kWhite : kRed, kAlpha}}, cell());
  }
}

void ground_object::draw_bag(DrawList& out) const {
  constexpr double kLabelScale = 0.1;
  constexpr Vec3 kOnLabel{1, 1, 12};
  if (!in_3d()) {
    out.sprite(spr_seedbag, position());
    out.sprite(sprite, position() + Vec2(2, -8), {.scale = Vec2(kLabelScale)});
    return;
  }
  const Vec3 foot{x, y, z + bob_.value};
  sprite_draw(*this, out,
              {.at = foot + Vec3(0, -1, 0),
               .sprite = spr_seedbag,
               .size = Vec2(kBagSize * d3d_Scale),
               .breathing = true});
  // The label is measured from the atlas, because step has scaled the entity itself to fill a
  // cell.
  sprite_draw(*this, out,
              {.at = foot + kOnLabel,
               .sprite = sprite,
               .size = out.atlas()[sprite].size * kLabelScale * d3d_Scale});
}

}  // namespace radidode
