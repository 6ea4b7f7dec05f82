#pragma once

// Where the scenery lies: its heights in 3D, and its order from back to front.

namespace radidode {

inline constexpr double kLawnLevel = -1;
inline constexpr double kSeaLevel = -32;
inline constexpr double kSeaBedLevel = -64;

/// The plane of the sky, at whose foot the sea ends.
inline constexpr double kSkyY = -960;

// The sun and the moon come between the sky and the island, the clouds and the paving after it.
inline constexpr double kSkyDepth = -kSkyY;
inline constexpr double kIslandDepth = 225;
inline constexpr double kPondDepth = 90;
inline constexpr double kCurrentDepth = 80;
inline constexpr double kGroundTileDepth = 70;
inline constexpr double kPavingDepth = 50;

}  // namespace radidode
