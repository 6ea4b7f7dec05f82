#pragma once

namespace radidode {

/// From the back to the front. Objects pass over the flyer, whose wings could hide a missile.
enum class FlyLayer { landscape, decorations, catapult_back, flyer, catapult_front, objects, hud };

constexpr double depth_of(FlyLayer layer) { return -static_cast<int>(layer); }

}  // namespace radidode
