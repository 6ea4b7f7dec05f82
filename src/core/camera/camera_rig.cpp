/*
 * Moves the 3D camera, which is split between two entities: CameraTarget holds the point looked
 * at, and Viewer holds the eye's height and distance from it. Drags leave a glide in the target's
 * xspeed and yspeed, which the target's step spends, while wheel and pinch change the viewer's cz
 * and av directly. While a subject is followed, drags and the wheel are ignored and end_step moves
 * the target instead. camera() joins both halves, and destroying the target takes the viewer and
 * its backdrop along.
 */
#include "core/camera/camera_rig.h"

#include "core/camera/panning.h"
#include "core/game.h"
#include "core/pet.h"
#include "core/stage.h"
#include "core/ui/tutorial.h"

namespace radidode {
namespace {

constexpr double kHighest = 400;
constexpr double kFarthest = 600;
constexpr double kNearest = 270;

// The second test sees the value that the first has changed, so a step past the goal is taken back
// at once. With goal 50 and stride 2, 51 goes to 49 and back to 51, and rests there without
// trembling.
void ease(double& value, double goal, double stride) {
  if (value > goal) value -= stride;
  if (value < goal) value += stride;
}

void walk_toward(double& value, double goal) {
  constexpr double kStride = 10;
  constexpr double kSnap = 5;
  // A step may overshoot, and the snap then ends the walk: from 7 away it lands 3 past the goal,
  // and the next call puts it exactly there.
  value = std::abs(goal - value) < kSnap ? goal : value + std::copysign(kStride, goal - value);
}

/// Where the camera may look: a pan starts only inside it, and an arena's camera stays in it.
Rect pan_area(const Game& game) {
  if (game.traits().is_arena()) return game.traits().arena;
  // Twice the garden's height, because the water beyond garden_height can be looked at too.
  return {0, 0, game.state.garden_width, 2 * game.state.garden_height};
}

}  // namespace

void Viewer::ease_toward(double height, double distance, double stride) {
  ease(cz, height, stride);
  ease(av, distance, stride);
}

void Viewer::create() {
  if (game().scene() == Scene::MiniGame1 || game().scene() == Scene::RaceRoom) {
    // These two scenes begin zoomed out to the limits of zoom_out.
    cz = kHighest;
    av = kFarthest;
  }
  backdrop_ = game().stage.create_backdrop(game());
}

void Viewer::destroyed() {
  if (backdrop_) backdrop_->destroy();
}

void Viewer::pointer_events() {
  constexpr double kStride = 15;
  constexpr double kLowest = 35;
  if (game().camera_target()->is_following()) return;
  if (input().wheel() > 0) zoom_in(kStride, kLowest);
  if (input().wheel() < 0) zoom_out(kStride);
}

void Viewer::step() {
  constexpr double kStride = 10;
  constexpr double kLowest = 40;
  constexpr double kLeastChange = 0.0001;
  const std::optional<double> span = pinch_span(game());
  if (!span || game().camera_target()->follow_id) return;
  // Only the direction of the change counts, not its amount: fingers that go from 100 to 130 apart
  // zoom in by one stride of 10, just as from 100 to 101.
  const double spread = *span - std::exchange(pinch_span_, *span);
  if (spread > kLeastChange) zoom_in(kStride, kLowest);
  if (spread < -kLeastChange) zoom_out(kStride);
}

void Viewer::draw(DrawList& /*out*/) {
  const Vec2 pointer = game().view_pointer();
  // Taken in every frame, dragging or not, so that a new drag starts from the last frame's pointer
  // and not from where an earlier drag ended.
  const Vec2 travel = pointer - std::exchange(last_pointer_, pointer);
  const bool left_pans = !game().traits().is_arena() && game().presses.left_pans();
  // A second finger turns the left press into a pinch, so it stops counting as a drag. In an arena
  // only the middle button drags.
  const bool dragging = world_middle(game()).held ||
                        (left_pans && world_button(game()).held && !input().touch(1).finger().held);
  v_m_time2 = dragging ? v_m_time2 + 1 : 0;
  if (!may_pan()) return;

  CameraTarget& target = *game().camera_target();
  const auto pan = [&](double moved, double place, double limit, double& glide) {
    if ((moved < -1 && place < limit) || (moved > 1 && place > 0 && length_of(travel) > 3)) {
      // The target moves against the pointer, so that the ground seems to go along with it: a
      // pointer 12 to the left gives a glide of 12 to the right.
      glide = -moved;
      game().presses.capture(PressOwner::camera, *this);
    }
  };
  const Rect area = pan_area(game());
  pan(travel.x, target.x, area.right, target.xspeed);
  pan(travel.y, target.y, area.bottom, target.yspeed);
}

// Each limit is tested before the step, so the last step may pass it. With stride 15 and lowest
// 35, a height of 150 goes down to 45, then to 30, and stops there.
void Viewer::zoom_in(double stride, double lowest) {
  if (cz > lowest) cz -= stride;
  if (av > kNearest) av -= stride;
}

void Viewer::zoom_out(double stride) {
  if (cz < kHighest) cz += stride;
  if (av < kFarthest) av += stride;
}

bool Viewer::may_pan() const {
  // The count must pass 5, so a short tap moves nothing; nor does a press over a drop target or
  // one that is holding something.
  constexpr int kDelay = 5;
  return v_m_time2 > kDelay &&
         game().presses.drop_target_at(state().gui_mouse()) == DropTarget::none &&
         game().presses.owner() != PressOwner::held && !game().camera_target()->is_following();
}

Camera CameraTarget::camera() const {
  constexpr double kAside = 22;
  // Eye and target are shifted aside by the same 22, so the camera looks straight along y, from
  // the side where y is larger.
  return {.eye = {x + kAside, y - 5 + viewer_->av, viewer_->cz},
          .look_at = {x + kAside, y, 1},
          .field_of_view = 45,
          .aspect = world().view.width() / world().view.height(),
          .near_clip = 45,
          .far_clip = 32000};
}

const Projection& CameraTarget::projection() const {
  // Rebuilt only when the camera differs from the one last used, so asking for it once per
  // projected point costs little. The comparison covers the viewer's zoom as well, since camera()
  // reads it.
  if (const Camera now = camera(); now != projected_camera_) {
    projected_camera_ = now;
    projection_ = Projection::perspective(now);
  }
  return projection_;
}

void CameraTarget::create() {
  x -= 25;
  if (game().scene() == Scene::MiniGame1) x += 160;
  // In a race the start is the racer's own position, which replaces the shifts above.
  if (auto* racer = world().first<RaceSubject>()) {
    follow_id = racer->followed_entity();
    move_to(racer->followed_entity().position());
  }
}

void CameraTarget::destroyed() { viewer_->destroy(); }

void CameraTarget::step() {
  const Rect area = pan_area(game());
  if (game().traits().pans_by_keys)
    move_by(key_pan(world_keys(game()), Rect::at(position(), {}), area));
  // With the side panel out the glide is not spent, so its speed is kept until the panel is gone.
  if (!state().side_panel_out()) move_by({take_glide(xspeed), take_glide(yspeed)});
  // Comes after both moves, so that it corrects whatever they did together.
  if (game().traits().is_arena()) stay_over(area);
}

void CameraTarget::drift(Vec2 by) {
  const Rect area = pan_area(game());
  // Each axis is judged alone, so a target stopped at the right edge can still move up or down,
  // and one beyond an edge can move back.
  const auto outward_allowed = [](double step, double place, double low, double high) {
    return (step > 0 && place < high) || (step < 0 && place > low);
  };
  move_by({outward_allowed(by.x, x, area.left, area.right) ? by.x : 0,
           outward_allowed(by.y, y, area.top, area.bottom) ? by.y : 0});
}

void CameraTarget::stay_over(const Rect& floor) {
  const Vec2 kept = floor.nearest_point(position());
  // Only the axis that hit the edge loses its speed; the other goes on gliding along it.
  if (kept.x != x) xspeed = 0;
  if (kept.y != y) yspeed = 0;
  move_to(kept);
}

void CameraTarget::end_step() {
  // The camera follows in the race too, where there is no stats panel to explain.
  if (follow_id && game().in_garden() && !game().is_open({Overlay::main_menu, Overlay::tutorial})) {
    // The test looks the camera up anew from the game it is given, and so holds no pointer to this
    // one.
    show_stats_hint_once(game(), [](const Game& now) {
      const CameraTarget* camera = now.camera_target();
      return camera != nullptr && camera->is_following();
    });
  }
  auto* racer = world().first<RaceSubject>();
  // Read again in every frame, so a racer that changes its entity, or that came after create, is
  // still followed.
  if (racer != nullptr) follow_id = racer->followed_entity();
  if (!is_following()) return;

  follow(**follow_id);
  if (racer == nullptr) {
    viewer_->ease_toward(50, 300, 2);
  } else if (racer->race_is_over()) {
    // During the race the zoom is left alone. From the race room's opening 400 high and 600 away,
    // both values take 40 frames to arrive.
    viewer_->ease_toward(200, 400, 5);
  }
}

void CameraTarget::follow(Entity& subject) {
  select_only(world(), dynamic_cast<Pet*>(&subject));
  walk_toward(x, subject.x);
  walk_toward(y, subject.y);
}

void CameraTarget::pick_ground() {
  constexpr double kWaterShift = 32;  // The sea lies lower than the lawn.
  Vec2 ground = Convert_2d(game().view_pointer(), camera(), world().view.size());
  // The pointer's ray was met at height 0. Over the lower water it runs on away from the eye,
  // toward smaller y.
  if (game().in_garden() && ground.y > state().garden_height) ground.y -= kWaterShift;
  // The last x is that of the previous call, which may have been in this same frame.
  state().d3d_mouse_x_last = std::exchange(state().d3d_mouse_x, ground.x);
  state().d3d_mouse_y = ground.y;
}

}  // namespace radidode
