/*
 * Drives a race by counting frames. begin_step() counts to the start, sends the racers off and
 * then feeds the clock; once race_over is set, end_step() counts out the fade, opens the ceremony
 * and later leaves for the garden. The controller's own position is the focus of the 2D view: it
 * follows the player's racer until the ceremony moves it to the first podium.
 */
#include "minigames/race/race_controller.h"

#include "core/game.h"
#include "minigames/race/player_racer.h"
#include "minigames/race/podium.h"

namespace radidode {
namespace {

constexpr int kCeremonyFrames = 300;
constexpr Vec2 kViewSize{1280, 720};  // Wider than in the garden, to show the track ahead.

/// From the first podium to where places 4 to 7 stand and watch.
constexpr std::array<Vec2, 4> kOnlookerSpots{{{-98, 198}, {-32, 200}, {32, 210}, {98, 205}}};

void send_to_spot(Racer& racer, Vec2 first_podium) {
  const auto* podium = racer.world().find<RacePodium>(
      [&racer](const RacePodium& each) { return each.place() == racer.place; });
  if (podium != nullptr) return racer.pose_at(podium->top(), spr_cheer);
  // Place 4 gives index 0 and place 7 index 3. at() throws for a place of 0, so places must be
  // given out before the ceremony.
  const Vec2 spot = first_podium + kOnlookerSpots.at(racer.place - RacePodium::kCount - 1);
  racer.pose_at({spot, 0}, spr_back_still);
}

}  // namespace

void MiniGame3_Race_Controller::create() {
  depth = -1'000'000;  // Its fade covers the racer's own display.
}

void MiniGame3_Race_Controller::begin_step() {
  if (++tt == kStartFrame) {
    for (Racer& racer : world().all<Racer>()) racer.choose_path();
    clock.start(game().host.now());
  }
  if (has_started()) clock.advance(game().host.now());
}

void MiniGame3_Race_Controller::end_step() {
  // The counter runs on after the fade; testing for equality with 35 makes the ceremony open once.
  if (race_over && ++frames_over_ == kFadeFrames + 1) open_ceremony();
  if (forced) {
    hold_ceremony();
  } else {
    move_to(player().position());
  }
  if (!in_3d()) world().view = Rect::around(position(), kViewSize);
}

MiniGame3_P_Deze& MiniGame3_Race_Controller::player() const {
  return *world().first<MiniGame3_P_Deze>();
}

void MiniGame3_Race_Controller::open_ceremony() {
  forced = true;
  move_to(world().first<MG3_R_1P>()->position());
  for (RacePodium& podium : world().all<RacePodium>()) podium.visible = true;
  // position() is the first podium here because of the move above, and the onlooker spots are
  // offsets from it.
  for (Racer& racer : world().all<Racer>()) send_to_spot(racer, position());
  if (player().place == 1) player().race_win(race_flag(state().raceCourse, state().raceLevel));
}

void MiniGame3_Race_Controller::hold_ceremony() {
  if (CameraTarget* target = game().camera_target()) target->move_to(position());
  if (++ceremony_frames_ > kCeremonyFrames) game().go_to(Scene::DezeGarden);
}

}  // namespace radidode
