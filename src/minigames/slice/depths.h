#pragma once

namespace radidode::slice {

// From back to front. The fruit fly at depth 0.
inline constexpr double kPicnicDepth = 40;
inline constexpr double kSplashDepth = 30;  ///< They paint before the stains are shown.
inline constexpr double kStainDepth = 20;
inline constexpr double kScoreDepth = 10;
inline constexpr double kMessageDepth = -10;

}  // namespace radidode::slice
