/*
 * Sets up and draws the flat pictures of the race scene, and the waves on its water. In
 * RaceGround, lay() sets sprite and depth, and draw() skips what the camera cannot reach; most
 * derived types choose their picture and layer in create(). Water spawns waves at random, and
 * these end themselves.
 */
#include "minigames/race/ground.h"

#include "art/race.h"
#include "core/camera/camera_rig.h"
#include "core/game.h"

namespace radidode {
namespace {

constexpr double kFieldDepth = 1000;

/// The frames of a terrain's tile. The bend leads from below to the right; the end opens upward.
enum class TileShape { up, across, bend, end };

TileShape shape_of(const TrackCell& cell) {
  // Must come first: an end has one zero side, so the next test would take it for a bend.
  if (cell.back == Vec2{} || cell.ahead == Vec2{}) return TileShape::end;
  if (cell.back != -cell.ahead) return TileShape::bend;
  return cell.ahead.x == 0 ? TileShape::up : TileShape::across;
}

/// All the ground that the view can show, and a little more.
Rect ground_in_view(const Game& game) {
  constexpr Rect kCameraReach{-1800, -2400, 1800, 400};
  const CameraTarget* target = game.camera_target();
  return target != nullptr ? kCameraReach.moved(target->position()) : game.world.view;
}

bool is_grass_edge(Sprite picture) {
  return picture == spr_raceTile_GrassEdgeDown || picture == spr_raceTile_GrassEdgeLeft ||
         picture == spr_raceTile_GrassEdgeUp || picture == spr_raceTile_GrassEdgeRight;
}

}  // namespace

void RaceField::create() {
  sprite = spr_race_field;
  depth = kFieldDepth;
}

void RaceField::draw(DrawList& out) {
  if (!in_3d()) Entity::draw(out);
}

void RaceGround::lay(Sprite picture, Layer layer) {
  constexpr double kLowestDepth = 10;
  sprite = picture;
  // Track gets 10, paint 9 and so on to 6 for a gate, all in front of the field at 1000.
  depth = kLowestDepth - static_cast<int>(layer);
}

void RaceGround::draw(DrawList& out) {
  if (!ground_in_view(game()).overlaps(centred_box())) return;
  const auto level = out.at_height(z);
  Entity::draw(out);
}

void raceTile_4::create() {
  constexpr std::array kTiles{spr_raceTile_Run, spr_raceTile_Swim, spr_raceTile_Fly};
  lay(look_up(kTiles, cell_.terrain, kNoSprite), Layer::track);
  const TileShape tile_shape = shape_of(cell_);
  frame = static_cast<int>(tile_shape);
  const Vec2 open_sides = cell_.back + cell_.ahead;
  // The two open sides add up to the mirroring: below and right give {1, 1}, the picture as it is,
  // while above and left give {-1, -1}, flipped both ways.
  if (tile_shape == TileShape::bend) scale = open_sides;
  // The start opens upward with {0, -1} and keeps a scale of 1; the finish opens downward with {0,
  // 1} and is flipped.
  if (tile_shape == TileShape::end) scale.y = -open_sides.y;
}

void MiniGame3_Track::create() {
  constexpr Color kMagenta{255, 0, 255};
  constexpr Color kNavy{0, 0, 128};
  lay(spr_race_arrow, Layer::paint);
  tint = random().one_of(
      {kWhite, kBlue, kCyan, kRed, kDarkGreen, kYellow, kOrange, kGreen, kMagenta, kNavy});
  alpha = 0.3;
}

void MiniGame3_Bg1::create() {
  const bool raised = is_grass_edge(sprite);
  lay(sprite, raised ? Layer::edge : Layer::tile);
  z = raised ? 2.1 : 0.1;
}

void RaceZone::create() {
  lay(spr_race_gate, Layer::gate);
  frame = static_cast<int>(terrain);
}

void MG3_BG1_W::create() {
  sprite = spr_race_water;
  visible = false;
}

void MG3_BG1_W::step() {
  if (random().one_in(200)) world().spawn<MiniGame3_Waves>(random().point_in(centred_box()));
}

void MiniGame3_Waves::create() {
  constexpr int kLife = 300;
  sprite = spr_race_wave;
  frame_speed = 0.1;
  direction = random().one_of({0, 180});
  speed = random().below(1);
  set_timer(Timer::end_of_life, kLife);
}

void MiniGame3_Waves::collisions() {
  const Shape crest = shape();
  // Grass edges are MiniGame3_Bg1 too, so the bank stops a wave, as does the finish stripe.
  if (world().touching<MiniGame3_Bg1>(crest) != nullptr ||
      world().touching<RaceZone>(crest) != nullptr) {
    destroy();
  }
}

}  // namespace radidode
