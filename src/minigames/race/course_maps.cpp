// The twelve tracks.

#include <array>

#include "core/vazud_record.h"
#include "minigames/race/course.h"

namespace radidode {
namespace {

using Map = std::initializer_list<std::string_view>;

// clang-format off
const Map path_Race_RunEasy{
    "...F",
    "...#",
    ".###",
    ".#..",
    "##..",
    "#...",
    "S..."};

// S and F count as run terrain, so this track gets three gates: run just ahead of the start, swim
// on leaving S, run on entering F.
const Map path_Race_SwimEasy{
    ".F.",
    ".~.",
    ".~~",
    "..~",
    "~~~",
    "~..",
    "S.."};

// The column of lawn between the strands keeps the walk unambiguous; if they touched, a cell would
// have two ways on.
const Map path_Race_FlyEasy{
    "***.F",
    "*.*.*",
    "S.***"};

const Map path_Race_PowerEasy{
    "F..",
    "*..",
    "**.",
    ".*.",
    ".~.",
    ".~~",
    "..~",
    "..#",
    "..S"};

// The lone ~ makes two gates, swim on its upper edge and run on its lower one, as the track leads
// down there.
const Map path_Race_RunMed{
    "###..F",
    "#.#..#",
    "#.~..#",
    "#.####",
    "S....."};

const Map path_Race_SwimMed{
    "F....",
    "~....",
    "~~~~~",
    "....~",
    "....#",
    "....~",
    "..~~~",
    "..~..",
    "..S.."};

const Map path_Race_FlyMed{
    "*****",
    "*...*",
    "*.F.#",
    "*.*.*",
    "S.***"};

const Map path_Race_PowerMed{
    "..F",
    "..*",
    "***",
    "*..",
    "~..",
    "~~~",
    "..~",
    "..#",
    "..#",
    "..S"};

const Map path_Race_RunHard{
    "F..####",
    "#..#..#",
    "#..~..#",
    "####..#",
    "......#",
    "...####",
    "...#...",
    "...S..."};

const Map path_Race_SwimHard{
    "~~~.~~~..",
    "~.~.~.~.F",
    "~.~.#.~.~",
    "S.~~~.~~~"};

const Map path_Race_FlyHard{
    ".....F",
    ".....*",
    "******",
    "*.....",
    "~.....",
    "*.....",
    "*****.",
    "....*.",
    "..***.",
    "..*...",
    "..S..."};

const Map path_Race_PowerHard{
    "F.~~~",
    "*.~.~",
    "*.*.#",
    "***.#",
    "....#",
    "....S"};
// clang-format on

}  // namespace

const RaceCourse& race_course(int course, int level) {
  // Built at the first call and kept, so the returned references stay valid. The outer index is
  // the level, the reverse of the parameter order: race_course(2, 1) is path_Race_SwimEasy.
  static const std::array<std::array<RaceCourse, kRaceCourses>, kLevels> kCourses{{
      {path_Race_RunEasy, path_Race_SwimEasy, path_Race_FlyEasy, path_Race_PowerEasy},
      {path_Race_RunMed, path_Race_SwimMed, path_Race_FlyMed, path_Race_PowerMed},
      {path_Race_RunHard, path_Race_SwimHard, path_Race_FlyHard, path_Race_PowerHard},
  }};
  return kCourses.at(level - 1).at(course - 1);
}

}  // namespace radidode
