/*
 * Runs the panel that hosts one board at a time. create makes the board for the panel's mode, step
 * advances it, and draw_gui draws the frame and lets the board fill it. There is no board until
 * create has run, so it must come before the other two.
 */
#include "services/bulletin/bulletin.h"

#include "core/game.h"
#include "services/bulletin/calendar_board.h"
#include "services/bulletin/construction_board.h"
#include "services/bulletin/contest_boards.h"
#include "services/bulletin/doctor_board.h"
#include "services/bulletin/jobs_board.h"

namespace radidode {
namespace {

std::unique_ptr<Board> make_board(BulletinMode mode, const GameState& state) {
  switch (mode) {
    case BulletinMode::construction:
      return std::make_unique<ConstructionBoard>();
    case BulletinMode::jobs:
      return std::make_unique<JobsBoard>();
    case BulletinMode::race:
      return std::make_unique<RaceBoard>();
    case BulletinMode::doctor:
      return std::make_unique<DoctorBoard>();
    case BulletinMode::dojo:
      return std::make_unique<DojoBoard>();
    case BulletinMode::calendar:
      // The calendar shares the return after the switch, which also serves a value outside the
      // enum.
      break;
  }
  return std::make_unique<CalendarBoard>(state);
}

}  // namespace

Bulletin::Bulletin(BulletinMode mode) : OverlayEntity(Overlay::bulletin), type(mode) {}

// Defined here because the header only declares Board, and destroying board_ needs the full type.
Bulletin::~Bulletin() = default;

void Bulletin::create() { board_ = make_board(type, state()); }

void Bulletin::step() {
  constexpr double kAnimationSpeed = 0.25;
  constexpr double gui_vazud_index_max = 35;
  board_->step(game());
  gui_vazud_index += kAnimationSpeed;
  // 35 itself is still shown; the next step, 35.25, goes back to 0, which makes a cycle of 141
  // frames.
  if (gui_vazud_index > gui_vazud_index_max) gui_vazud_index = 0;
}

void Bulletin::draw_gui(DrawList& out) {
  // Behind the title and the introduction the board is not shown, and takes nothing.
  if (!game().is_open({Overlay::main_menu, Overlay::introduction})) {
    Panel panel(*this, out);
    panel.draw_frame(board_->title());
    board_->run(panel);
  }
  // Counts down even while the board is hidden, so the delay may be over when it appears.
  if (menutimer > 0) --menutimer;
}

void open_bulletin(Game& game, BulletinMode mode) {
  if (!game.is_open(Overlay::bulletin)) game.world.spawn<Bulletin>({}, mode);
}

}  // namespace radidode
