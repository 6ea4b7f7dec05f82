#pragma once

namespace radidode {

/// Marks the classes that the pause and game-over overlays freeze.
struct ArcadePiece {};

}  // namespace radidode
