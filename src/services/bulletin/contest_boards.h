#pragma once

#include "services/bulletin/board.h"
#include "services/bulletin/creature_picker.h"

namespace radidode {

/// Enters a creature for a race: a level, a track, and who is to run.
class RaceBoard : public Board {
 private:
  enum class Page { level, track, entrant };

  std::string_view title() const override { return ""; }
  void run(Panel& panel) override;

  void choose_track(Panel& panel);
  void choose_entrant(Panel& panel);

  Page menu = Page::level;
  int level = 0;
  int raceType = 0;
  CreaturePicker picker_;
};

/// Enters a creature for the dojo's tournament or for one of its challenges.
class DojoBoard : public Board {
 private:
  enum class Page { level, kind, entrant, challenge };
  enum class Kind { tournament, challenges };

  std::string_view title() const override { return "Dojo"; }
  void run(Panel& panel) override;

  void choose_kind(Panel& panel);
  void choose_entrant(Panel& panel);
  void choose_challenge(Panel& panel);

  Page menu = Page::level;
  int level = 0;
  Kind dtype = Kind::tournament;
  CreaturePicker picker_;
  ScrollingRow challenges_;
};

}  // namespace radidode
