/*
 * Turns a text map into a chain of track cells, from which the gates and the path are derived. The
 * constructor walks from S one step at a time, noting for each cell the way back and the way on,
 * until no step is left. The other methods read only that chain.
 */
#include "minigames/race/course.h"

#include <array>
#include <span>

#include "core/scene.h"

namespace radidode {
namespace {

using Map = std::span<const std::string_view>;

constexpr char kLawn = '.';
/// From a cell's centre. It is that of the feet: the bodies above them look centred.
constexpr Vec2 kMiddleLane{0, 40};

char mark_at(Map map, Pixels place) {
  const auto row = static_cast<std::size_t>(place.y);
  const auto column = static_cast<std::size_t>(place.x);
  return row < map.size() && column < map[row].size() ? map[row][column] : kLawn;
}

Pixels start_of(Map map) {
  std::size_t row = 0;
  while (map[row].find('S') == std::string_view::npos) ++row;
  return {map[row].find('S'), row};
}

/// Zero at the finish.
Pixels step_onward(Map map, Pixels place, Pixels back) {
  constexpr std::array<Pixels, 4> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  // Back is skipped so that the walk cannot turn round. As the track never touches itself, at most
  // one other side is marked, and the order of kSteps does not matter.
  for (const Pixels step : kSteps) {
    if (step != back && mark_at(map, place + step) != kLawn) return step;
  }
  return {};
}

RaceTerrain terrain_of(char mark) {
  if (mark == '~') return RaceTerrain::swim;
  return mark == '*' ? RaceTerrain::fly : RaceTerrain::run;
}

}  // namespace

RaceCourse::RaceCourse(std::initializer_list<std::string_view> map) {
  // Cells are placed by their centres, so a map of 4 by 7 spans 3 by 6 steps. The first row gives
  // the width for all.
  const Vec2 last_place = Vec2(map.begin()->size(), map.size()) - 1.0;
  const Vec2 origin = (traits_of(Scene::RaceRoom).size - last_place * kTrackCellSize) / 2.0;

  Pixels place = start_of(map);
  Pixels back{};
  // The start has a zero back too, so the test must come last. At F ahead is zero, which makes
  // back zero and ends the walk after F is stored.
  do {
    const Pixels ahead = step_onward(map, place, back);
    cells_.push_back({.centre = origin + Vec2(place) * kTrackCellSize,
                      .terrain = terrain_of(mark_at(map, place)),
                      .back = back,
                      .ahead = ahead});
    place += ahead;
    back = -ahead;
  } while (back != Pixels{});
}

std::vector<TrackGate> RaceCourse::gates() const {
  constexpr Vec2 kAheadOfStart{0, -72};
  std::vector<TrackGate> gates{{start() + kAheadOfStart, cells_.front().terrain}};
  for (const TrackCell& cell : cells_) {
    if (cell.terrain != gates.back().terrain) {
      gates.push_back({cell.middle_of(cell.back), cell.terrain});
    }
  }
  return gates;
}

Path RaceCourse::path() const {
  constexpr Vec2 kRunOut{0, -72};
  std::vector<Vec2> points{start()};
  for (const TrackCell& cell : std::span(cells_).subspan(1, cells_.size() - 2)) {
    // Only bends need a point: path_Race_RunEasy has four, which with the start and the run-out
    // makes six.
    if (cell.ahead != -cell.back) points.push_back(cell.centre + kMiddleLane);
  }
  points.push_back(finish() + kRunOut);
  return Path(std::move(points));
}

Vec2 RaceCourse::start() const { return cells_.front().centre + kMiddleLane; }

Vec2 RaceCourse::finish() const { return cells_.back().centre + kMiddleLane; }

}  // namespace radidode
