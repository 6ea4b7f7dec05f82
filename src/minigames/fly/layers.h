#pragma once

namespace radidode {

/// From the back to the front.
enum class FlyLayer { landscape, decorations, catapult_back, objects, flyer, catapult_front, hud };

constexpr double depth_of(FlyLayer layer) { return -static_cast<int>(layer); }

}  // namespace radidode
