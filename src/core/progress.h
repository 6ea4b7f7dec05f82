#pragma once

#include <array>
#include <string>

#include "core/scene.h"
#include "core/vazud_record.h"
#include "engine/date_time.h"

namespace radidode {

/// Best first. The last entry is not a place: it is what was last pushed out of eighth.
using HighscoreTable = std::array<double, 9>;

/// An equal score ranks below those already there.
void enter_score(HighscoreTable& table, double score);

/// 59:59 stands for no record.
struct RaceTime {
  double bestRaceTimeMinute = 59;
  double bestRaceTimeSecond = 59;
};

using BestRaceTimes = std::array<std::array<RaceTime, kLevels>, kRaceCourses>;

/// All that `savefile.ini` holds besides the things in the garden and the backpack.
struct Progress {
  static constexpr double kStartingCoins = 500;

  double coins = kStartingCoins;
  std::string playerName;

  bool upgradeRight = false;  ///< The right segment has been bought.
  DateTime upgradeRightDate;
  double upgradeLeft = 0;  ///< These two are only carried along.
  DateTime upgradeLeftDate;
  DateTime installDate;
  DateTime lastLoginDate;     ///< The last garden save before this scene: time away counts from it.
  double unshown_credit = 0;  ///< GP paid for time away whose message is yet to show.

  bool originalbushescreated = false;  ///< Each border is planted once.
  bool originalrightbushescreated = false;

  HighscoreTable minigamescore_1{}, minigamescore_2{}, minigamescore_3{}, minigamescore_4{};
  BestRaceTimes best_race_times{};

  /// Null for a scene that is no arcade game.
  HighscoreTable* highscores_of(Scene scene);
  /// Course and level count from 1.
  RaceTime& best_time(int course, int level) {
    return best_race_times.at(course - 1).at(level - 1);
  }
};

}  // namespace radidode
