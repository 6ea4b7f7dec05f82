#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/color.h"

namespace radidode {

// A save file may hold any number for these three, so look them up, never index with them.
enum class Form { neutral, dark, hero };
enum class Job { none, mail_courier, truck_loader, sailor, thief };
// clang-format off
enum class Evolution {
  child, normal, run, swim, power, fly,
  run_swim, run_fly, run_power, swim_fly, swim_power, fly_power,
};
// clang-format on

/// The table's entry for a stored kind or number, or `fallback` when the table has none.
template <class Table, class Index>
constexpr auto look_up(const Table& table, Index index, typename Table::value_type fallback) {
  const auto position = static_cast<std::size_t>(index);
  return position < table.size() ? table[position] : fallback;
}

inline constexpr int kRaceCourses = 4;
inline constexpr int kLevels = 3;  ///< Easy, Medium and Hard, in the race and in the dojo.

using DojoBadges = std::array<bool, 64>;

/// Wins on courses 1 to 4 at Easy (b), Medium (m) and Hard (a).
struct RaceWinFlags {
  bool racedata_b_1 = false, racedata_b_2 = false, racedata_b_3 = false, racedata_b_4 = false;
  bool racedata_m_1 = false, racedata_m_2 = false, racedata_m_3 = false, racedata_m_4 = false;
  bool racedata_a_1 = false, racedata_a_2 = false, racedata_a_3 = false, racedata_a_4 = false;
};

struct RaceFlag {
  int course;
  int level;
  std::string_view key;
  bool RaceWinFlags::*won;
};

inline constexpr std::array<RaceFlag, 12> kRaceFlags{{
    {1, 1, "RaceData_B_1", &RaceWinFlags::racedata_b_1},
    {2, 1, "RaceData_B_2", &RaceWinFlags::racedata_b_2},
    {3, 1, "RaceData_B_3", &RaceWinFlags::racedata_b_3},
    {4, 1, "RaceData_B_4", &RaceWinFlags::racedata_b_4},
    {1, 2, "RaceData_M_1", &RaceWinFlags::racedata_m_1},
    {2, 2, "RaceData_M_2", &RaceWinFlags::racedata_m_2},
    {3, 2, "RaceData_M_3", &RaceWinFlags::racedata_m_3},
    {4, 2, "RaceData_M_4", &RaceWinFlags::racedata_m_4},
    {1, 3, "RaceData_A_1", &RaceWinFlags::racedata_a_1},
    {2, 3, "RaceData_A_2", &RaceWinFlags::racedata_a_2},
    {3, 3, "RaceData_A_3", &RaceWinFlags::racedata_a_3},
    {4, 3, "RaceData_A_4", &RaceWinFlags::racedata_a_4},
}};

/// Course and level count from 1.
constexpr const RaceFlag& race_flag(int course, int level) {
  return kRaceFlags.at((level - 1) * kRaceCourses + course - 1);
}

/// What an egg and a creature both have.
struct Heritage : RaceWinFlags {
  std::string name;
  std::string lore = "An average slime.";
  int rarity = 0;
  Color vcolor = kWhite;
  double evl_time = 0;  ///< Generation: how often it has been reborn.
  double vabuse = 0;    ///< Times kicked.
  double vtime = 0;     ///< Frames of life, or of incubation.
  double vtire = 0;     ///< Tiredness, 0 to 500.
  DojoBadges dojoData{};

  /// Levels, 0 to 110.
  double runlevel = 0, swimlevel = 0, powerlevel = 0, flylevel = 0, staminalevel = 0;
  /// Lifetime points.
  double vrunstat = 0, vswimstat = 0, vpowerstat = 0, vflystat = 0, vstaminastat = 0;
  /// Grades, 0 (F) to 6 (SS).
  double vrunstatlevel = 0, vswimstatlevel = 0, vpowerstatlevel = 0, vflystatlevel = 0,
         vstaminastatlevel = 0;
};

struct EggRecord : Heritage {};

struct VazudRecord : Heritage {
  double vnumber = 0;  ///< The creature's id, compared exactly.
  Form deze_type = Form::neutral;
  Evolution deze_evl = Evolution::child;
  Job job = Job::none;
  int hat_type = 0;    ///< The catalogue's hat number; 0 for none.
  int mask_type = 0;   ///< The catalogue's mask number; 0 for none.
  double vmood = 75;   ///< Happiness, 0 to 100.
  double vbelly = 50;  ///< Fullness, 0 to 100.
  double vlove = 0;    ///< In heat above 100000.
  double vdata = 0;    ///< Alignment, -255 (dark) to 255 (hero).

  /// Progress toward the next level, 0 to 100.
  double vrun = 1, vswim = 0, vpower = 1, vfly = 1, vstamina = 1;

  /// Wings show above 0.5.
  double wing_size() const;
};

/// What so many points are worth to wings and jobs: 0 to 2.
constexpr double ability_factor(double points) { return std::min(points / 3000, 2.0); }

inline double VazudRecord::wing_size() const { return ability_factor(vflystat); }

/// One of the five abilities: `creature.*kRun.level`.
struct Ability {
  std::string_view key;    ///< In save files.
  std::string_view label;  ///< On screen.
  double Heritage::*level;
  double Heritage::*points;
  double Heritage::*grade;
  double VazudRecord::*progress;

  constexpr bool operator==(const Ability& other) const { return level == other.level; }
};

// clang-format off
inline constexpr Ability kRun{"Run", "Speed",
    &Heritage::runlevel, &Heritage::vrunstat, &Heritage::vrunstatlevel, &VazudRecord::vrun};
inline constexpr Ability kSwim{"Swim", "Agility",
    &Heritage::swimlevel, &Heritage::vswimstat, &Heritage::vswimstatlevel, &VazudRecord::vswim};
inline constexpr Ability kPower{"Power", "Power",
    &Heritage::powerlevel, &Heritage::vpowerstat, &Heritage::vpowerstatlevel, &VazudRecord::vpower};
inline constexpr Ability kFly{"Fly", "Jump",
    &Heritage::flylevel, &Heritage::vflystat, &Heritage::vflystatlevel, &VazudRecord::vfly};
inline constexpr Ability kStamina{"Stamina", "Endurance",
    &Heritage::staminalevel, &Heritage::vstaminastat, &Heritage::vstaminastatlevel,
    &VazudRecord::vstamina};
// clang-format on

/// In the order of the save file.
inline constexpr std::array kAbilities{kRun, kSwim, kPower, kFly, kStamina};

}  // namespace radidode
