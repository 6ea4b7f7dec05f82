/*
 * Walks from a greeting to a list of patients and on to the chosen one's report. The list is
 * filled when the greeting is left, and the report works on its own copy of the record. Going back
 * from the report shows the same list again, without a refill.
 */
#include "services/bulletin/doctor_board.h"

#include "art/bulletin.h"
#include "creatures/portrait.h"
#include "services/bulletin/report.h"

namespace radidode {
namespace {

void draw_patient(Panel& panel, const VazudRecord& patient) {
  constexpr double kSize = 1.5;
  constexpr Vec2 kFoot{0, 56};
  // Divides the width by 6 and the height by 1.5, so a window of 1200 by 900 puts the patient at
  // 200, 600. The scales and the creature share one foot point.
  const Vec2 centre = panel.state.gui_size() / Vec2(6, 1.5);
  panel.out.sprite(spr_bulletin_scales, centre + kFoot * panel.scale, {.scale = Vec2(panel.scale)});
  gui_draw_vazud(panel.out, patient, centre + kFoot * panel.scale, kSize * panel.scale,
                 panel.bulletin.gui_vazud_index);
}

}  // namespace

void DoctorBoard::run(Panel& panel) {
  switch (menu) {
    case Page::greeting:
      return greet(panel);
    case Page::patients:
      return list_patients(panel);
    case Page::report:
      return show_report(panel);
  }
}

void DoctorBoard::greet(Panel& panel) {
  if (!panel.greet("Hello there!#What can I do for you?", "Checkup")) return;
  picker_.bulletin_vazud_data(panel.game.world);
  panel.turn(menu, Page::patients);
}

void DoctorBoard::list_patients(Panel& panel) {
  constexpr int kExaminationFrames = 120;
  if (const VazudRecord* patient = picker_.run(panel, "Who should I examine?")) {
    vazud_chosen = *patient;
    doctor_countdown.raise("Let's see..", kExaminationFrames);
    picker_.rewind();
    // Without this the next patient's report would open where the last one was left scrolled.
    report_drag_ = {};
    menu = Page::report;
  }
  if (panel.button(kBackCell, "Cancel")) menu = Page::greeting;
}

void DoctorBoard::show_report(Panel& panel) {
  constexpr double kSlackAbove = 32;
  constexpr double kSlackBelow = 256;
  panel.say(doctor_countdown.in_place_of("Your slime is feeling fine!"), 0.25);
  draw_patient(panel, vazud_chosen);
  if (panel.button({1, 2}, "Choose Vazud")) menu = Page::patients;

  // The height is known only after drawing, and it sets the lower limit of the drag. The sheet is
  // therefore drawn with the scroll as it stood before this frame's drag.
  const double height = draw_report(panel.state, panel.out, vazud_chosen, report_drag_.scroll);
  report_drag_.follow(panel, panel.state.gui_mouse_y, -kSlackAbove, height + kSlackBelow);
}

}  // namespace radidode
