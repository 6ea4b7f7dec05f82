/*
 * Flies, cuts and drops the fruit. A whole fruit that meets the blade scores through the
 * controller, splashes juice and splits into two pieces; TNT costs a life and leaves soot instead.
 * Pieces can split again until the last generation. A whole fruit that falls out costs a life,
 * while TNT and pieces fall out at no cost.
 */
#include "minigames/slice/flying_fruit.h"

#include "core/game.h"
#include "minigames/slice/slice_controller.h"
#include "minigames/slice/stains.h"
#include "minigames/slice/swipe.h"

namespace radidode {
namespace {

constexpr double kGravity = 0.15;
/// Longer than a segment lasts, so the swipe that made a piece does not cut it too.
constexpr int kCuttableAge = 15;
constexpr int kLastGeneration = 3;

}  // namespace

FlyingFruit::FlyingFruit(MiniGame_Controller_SliceGame& controller) : controller_(controller) {
  gravity = kGravity;
}

bool FlyingFruit::has_fallen_out() const {
  constexpr double kOutOfSight = kDesignSize.y + 100;
  // The speed test spares fruit still on their way up from below the edge.
  return y > kOutOfSight && velocity().y > 0;
}

bool FlyingFruit::touches_blade() const { return world().touching<ColMask>(shape()) != nullptr; }

void FlyingFruit::split(int generation, double kick) {
  constexpr double kPartingSpeed = 3;
  // At a velocity of (1, -4) and a kick of 3, the pieces leave at (4, -7) and (-4, -7).
  const Vec2 flight = velocity() + Vec2(kPartingSpeed, -kick);
  for (const int half : {1, 2}) {
    auto& piece = world().spawn<MiniGame3_Slice_FruitSliced>(position(), controller_, generation);
    piece.sprite = sprite;
    piece.frame = half;
    piece.angle = angle;
    piece.set_velocity({half == 1 ? flight.x : -flight.x, flight.y});
  }
  destroy();
}

void FlyingFruit::draw(DrawList& out) {
  const double shadow_rise = 8 + y / kDesignSize.y * size().y;
  out.sprite(sprite, {x, y - shadow_rise},
             {.frame = frame, .scale = scale, .angle = angle, .paint = {kBlack, 0.5}});
  Entity::draw(out);
}

MiniGame3_Slice_Fruit::MiniGame3_Slice_Fruit(MiniGame_Controller_SliceGame& controller,
                                             const Toss& toss)
    : FlyingFruit(controller), juice_(toss.kind.juice) {
  constexpr double kFuseFlicker = 0.25;
  sprite = toss.kind.sprite;
  angle = toss.angle;
  set_velocity(toss.velocity);
  if (is_tnt()) frame_speed = kFuseFlicker;
}

void MiniGame3_Slice_Fruit::step() {
  if (controller().is_over()) return;
  angle += velocity().x / 2;
  if (!has_fallen_out()) return;
  if (!is_tnt()) controller().lose_life();
  destroy();
}

void MiniGame3_Slice_Fruit::collisions() {
  if (!touches_blade()) return;
  if (juice_) {
    controller().fruit_cut();
    MiniGame_Part(game(), *juice_);
    split(1, 0);
  } else {
    controller().tnt_cut();
    world().spawn<MiniGame3_SurfaceBomb>(position());
    destroy();
  }
}

MiniGame3_Slice_FruitSliced::MiniGame3_Slice_FruitSliced(MiniGame_Controller_SliceGame& controller,
                                                         int generation)
    : FlyingFruit(controller), times_sliced(generation) {
  // Pieces of the first generation keep full size, the next have a half and the last a third.
  scale = Vec2(1.0 / times_sliced);
}

void MiniGame3_Slice_FruitSliced::step() {
  if (has_fallen_out()) return destroy();
  angle += velocity().x;
  counter = std::min(counter + 1, kCuttableAge);
}

void MiniGame3_Slice_FruitSliced::collisions() {
  constexpr double kKick = 3;
  // The third generation is not cut, so one fruit makes at most 2 + 4 + 8 pieces and pays for at
  // most 6 further cuts.
  if (counter < kCuttableAge || times_sliced >= kLastGeneration || !touches_blade()) return;
  controller().piece_cut();
  split(times_sliced + 1, kKick);
}

}  // namespace radidode
