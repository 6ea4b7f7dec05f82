/*
 * Lets a jewel fall, trade places with a neighbour, show its marker and vanish for a point. Each
 * frame it falls unless a swap is pending, then does its part through the shared Swap, while
 * timers begun by mark() run the removal. The rules work on spot_ in board units, and put_at()
 * carries each change over to the scene position.
 */
#include "minigames/slide/ball.h"

#include "art/slide.h"
#include "core/game.h"
#include "minigames/slide/board.h"
#include "minigames/slide/swap.h"

namespace radidode {
namespace {

using slide::grid_size;

constexpr int kMarkerDelay = 2;
constexpr int kRemovalDelay = 30;
constexpr int kFallPerFrame = 10;
constexpr double kTwinklePeriod = 300;

}  // namespace

Minigame4_Ball::Minigame4_Ball(Swap& swap, Vec2 spot) : swap_(swap), spot_(spot) {}

void Minigame4_Ball::create() {
  sprite = spr_slide_jewel;
  scale = Vec2(slide::kBoardScale);
  v_color = random().pick(kJewelColors);
  twinkle_lead_ = random().below(kTwinklePeriod);
  put_at(spot_);
}

// The first mark shows the marker after 2 frames and removes the ball 30 frames later. The
// controller clears destroyme at every tick, so a mark during those 30 frames only turns the
// marker back on.
void Minigame4_Ball::mark() {
  if (frames_left(Timer::remove) > 0) {
    destroyme = true;
  } else if (!std::exchange(marked_, true)) {
    set_timer(Timer::show_marker, kMarkerDelay);
  }
}

void Minigame4_Ball::timer_fired(TimerId timer) {
  if (timer == Timer::show_marker) {
    destroyme = true;
    set_timer(Timer::remove, kRemovalDelay);
  } else {
    ++state().minigame1score;
    destroy();
  }
}

void Minigame4_Ball::pointer_events() {
  if (!centred_box().surrounds(game().view_pointer())) return;
  const Switch& left = world_button(game());
  if (left.held) swap_.pointer_held_on(*this);
  if (left.released) swap_.pointer_released_on(*this);
}

void Minigame4_Ball::step() {
  if (!swap_.is_pending()) fall();
  if (y > kDesignSize.y) return destroy();
  take_part_in_swap();
}

void Minigame4_Ball::put_at(Vec2 spot) {
  spot_ = spot;
  move_to(slide::to_scene(spot));
}

// The strip is 2 units wide and runs from the centre down 128, half a cell. Balls one column over
// begin 128 units to the side, so they give no support.
bool Minigame4_Ball::is_supported() const {
  const Rect strip = Rect{-1, 0, 1, grid_size / 2}.moved(spot_);
  const auto is_ball_beneath = [&](const Minigame4_Ball& other) {
    return &other != this && Rect::around(other.spot_, Vec2(grid_size)).overlaps(strip);
  };
  const auto is_wall_beneath = [&](const Minigame4_Wall& wall) {
    return wall.area.overlaps(strip);
  };
  return world().find<Minigame4_Ball>(is_ball_beneath) != nullptr ||
         world().find<Minigame4_Wall>(is_wall_beneath) != nullptr;
}

// Goes one unit at a time with a check before each, so a ball stops where its support begins
// instead of sinking into it.
void Minigame4_Ball::fall() {
  for (int i = 0; i < kFallPerFrame; ++i) {
    falling = !is_supported();
    if (!falling) return;
    put_at(spot_ + Vec2(0, 1));
  }
}

// Takes two frames: both balls note each other's spot, then both move. Moving at once would leave
// the second ball reading the first one's new spot.
void Minigame4_Ball::take_part_in_swap() {
  if (std::exchange(ready, false)) {
    put_at({ready_x, ready_y});
    swap_.has_moved(*this);
  } else if (const Minigame4_Ball* partner = swap_.partner_of(*this)) {
    ready = true;
    ready_x = partner->spot_.x;
    ready_y = partner->spot_.y;
  }
}

void Minigame4_Ball::draw(DrawList& out) {
  const auto cut = static_cast<double>(
      std::find(kJewelColors.begin(), kJewelColors.end(), v_color) - kJewelColors.begin());
  out.sprite(sprite, position(), {.frame = cut, .scale = scale, .paint = v_color});
  out.sprite(spr_slide_jewel_shine, position(), {.frame = cut, .scale = scale});
  draw_twinkle(out);

  const double width = size().x;
  if (destroyme) {
    out.disc({position(), width / 4}, kBlack);
    out.disc({position(), width / 5}, kWhite);
  }
  if (swap_.is_picked(*this)) out.disc({position(), width / 8}, kBlack);
}

// Shows for 36 of every 300 frames, swelling along half a sine wave: at frame 18 it is full size
// and turned by 45 degrees.
void Minigame4_Ball::draw_twinkle(DrawList& out) const {
  constexpr double kFrames = 36;
  constexpr Vec2 kPlace{-11, -12};
  const double progress =
      std::fmod(state().game_shader_tick + twinkle_lead_, kTwinklePeriod) / kFrames;
  if (progress >= 1) return;
  const double swell = std::sin(progress * std::numbers::pi);
  out.sprite(spr_slide_twinkle, position() + kPlace,
             {.scale = Vec2(swell), .angle = 90 * progress});
}

}  // namespace radidode
