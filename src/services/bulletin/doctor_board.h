#pragma once

#include "services/bulletin/board.h"
#include "services/bulletin/creature_picker.h"

namespace radidode {

/// The doctor's check-up: it shows a creature's whole record and changes nothing.
class DoctorBoard : public Board {
 private:
  enum class Page { greeting, patients, report };

  std::string_view title() const override { return "The Doctor is in!"; }
  void run(Panel& panel) override;

  void greet(Panel& panel);
  void list_patients(Panel& panel);
  void show_report(Panel& panel);

  Page menu = Page::greeting;
  CreaturePicker picker_;
  VazudRecord vazud_chosen;
  Notice doctor_countdown;
  DragScroll report_drag_;
};

}  // namespace radidode
