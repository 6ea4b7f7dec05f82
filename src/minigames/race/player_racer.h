#pragma once

#include <string_view>

#include "core/camera/camera_rig.h"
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
  void draw_gui(DrawList& out) override;

  void offer_boost(DrawList& out);
  void draw_rank(DrawList& out) const;
  void draw_stamina(DrawList& out) const;

  double staminalevelmax = 0;  ///< Its stamina at the start.
};

/// "1st" to "7th".
std::string_view race_place_text(int place);

}  // namespace radidode
