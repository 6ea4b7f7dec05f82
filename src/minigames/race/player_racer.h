#pragma once

#include <string_view>

#include "core/camera/camera_rig.h"
#include "core/ui/button.h"
#include "minigames/race/racer.h"

namespace radidode {

/// The player's creature, read back from the saved garden. It alone can boost.
class MiniGame3_P_Deze : public Racer, public RaceSubject {
 public:
  using Racer::Racer;

  /// Saves that win flag in the creature's row, if it has one.
  void race_win(const RaceFlag& flag) const;

  Entity& followed_entity() override { return *this; }
  bool race_is_over() const override;

 private:
  void create() override;
  /// The boost button is furniture of the window's edge, which the start and pause tip rises above.
  void step() override;
  void draw_gui(DrawList& out) override;

  Button boost_button(const Atlas& atlas) const;
  /// Where the boost button shows, swollen under the pointer, in window pixels.
  Rect boost_zone(const Atlas& atlas) const;
  void offer_boost(DrawList& out);
  void draw_rank(DrawList& out) const;
  void draw_stamina(DrawList& out) const;

  double staminalevelmax = 0;  ///< Its stamina at the start.
};

/// "1st" to "7th".
std::string_view race_place_text(int place);

}  // namespace radidode
