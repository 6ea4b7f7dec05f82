#include "minigames/rock_paper_scissors/flip_effect.h"

namespace radidode {
namespace {

constexpr int kFramesInPlace = 60;
constexpr int kLifetime = 240;

/// From 0 up to 1, down to -1 and back to 0, in even steps.
double swing(int frames) {
  constexpr int kQuarter = 10;
  const int from_trough = (frames + kQuarter) % (4 * kQuarter);
  return 1 - std::abs(from_trough - 2 * kQuarter) / double{kQuarter};
}

}  // namespace

void MiniGame1_Yay::step() {
  ++age_;
  style_ == FlipStyle::spin ? spin() : tumble();
  if (age_ > kLifetime) destroy();
}

void MiniGame1_Yay::spin() {
  constexpr double kBeyondEdge = 100;
  constexpr Vec2 kExit{kDesignSize.x + kBeyondEdge, kDesignSize.y / 2};
  constexpr double kSpeed = 15;
  scale.x = swing(age_ - 1);
  if (age_ > kFramesInPlace) head_for(kExit, kSpeed);
  // The 3D camera sees past the edge, where the image would hang over the sea.
  alpha = std::clamp((kExit.x - kSpeed - x) / kBeyondEdge, 0.0, 1.0);
}

void MiniGame1_Yay::tumble() {
  constexpr int kBeat = 15;
  constexpr double kDrop = 4;
  constexpr std::array<double, 4> kFlickers{0, 1, 0, -1};
  const int frames = age_ - 1;
  scale.x = 1;
  if (frames == 0 || frames % kBeat != 0) return;
  scale.x = kFlickers.at(frames / kBeat % kFlickers.size());
  y += kDrop;
  if (age_ > kFramesInPlace) destroy();
}

}  // namespace radidode
