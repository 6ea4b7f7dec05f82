#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/path.h"

namespace radidode {

enum class RaceTerrain { run, swim, fly };

/// One tile of track. It is wide enough for seven lanes side by side, and less deep because the
/// ground is seen from the front.
inline constexpr Vec2 kTrackCellSize{448, 256};

struct TrackCell {
  Vec2 centre{};
  RaceTerrain terrain = RaceTerrain::run;
  /// Unit steps toward the cell before and the cell after; zero where the track ends.
  Vec2 back{};
  Vec2 ahead{};

  Rect area() const { return Rect::around(centre, kTrackCellSize); }
  bool opens(Vec2 side) const { return side == back || side == ahead; }
  Vec2 middle_of(Vec2 side) const { return centre + side * kTrackCellSize / 2.0; }
};

/// A line across the track from which on a terrain holds.
struct TrackGate {
  Vec2 centre{};
  RaceTerrain terrain = RaceTerrain::run;
};

/// A track, laid in the middle of the race scene. Ground, zones, path and minimap all come from it.
class RaceCourse {
 public:
  /// The map leads from S to F over # (run), ~ (swim) and * (fly), and never touches itself. It
  /// starts and ends northward, and changes terrain only between rows, where all lanes are level.
  RaceCourse(std::initializer_list<std::string_view> map);

  /// From the start to the finish.
  const std::vector<TrackCell>& cells() const { return cells_; }
  std::vector<TrackGate> gates() const;
  /// That of the middle lane.
  Path path() const;
  Vec2 start() const;
  Vec2 finish() const;

 private:
  std::vector<TrackCell> cells_;
};

/// Course and level count from 1.
const RaceCourse& race_course(int course, int level);

}  // namespace radidode
