/*
 * Stains the picnic with juice and soot. A splash streams particles and paints them, frame by
 * frame, onto one layer held by the surface controller; nothing here wipes that layer, so the
 * marks stay after the drops are gone. The controller shows the layer and also draws the white
 * flash.
 */
#include "minigames/slice/stains.h"

#include "art/slice.h"
#include "core/game.h"
#include "core/hand/hand.h"
#include "minigames/slice/depths.h"

namespace radidode {
namespace {

constexpr int kJuiceFrames = 270;
constexpr int kSootFrames = 60;
constexpr double kShrinking = -0.1;

constexpr ParticleKind kDrop{.sprite = spr_slice_splat,
                             .frames = 4,
                             .young_alpha = 0.8,
                             .old_alpha = 0.6,
                             .shortest_life = 75,
                             .longest_life = 300};

}  // namespace

void MiniGame3_SurfaceController::create() { depth = slice::kStainDepth; }

void MiniGame3_SurfaceController::stain_with(const ParticleSystem& drops, DrawList& out) {
  const auto painting = out.into(layer(out));
  drops.draw(out);
}

void MiniGame3_SurfaceController::draw(DrawList& out) {
  constexpr Paint kSoakedIn{kWhite, 0.55};
  out.target(layer(out), Rect::at({}, kDesignSize), kSoakedIn);
}

void MiniGame3_SurfaceController::draw_front(DrawList& out) {
  if (flash == 0) return;
  // Counted down before the draw, so a flash ends on a fully clear frame. The 1.0 keeps the
  // division from being done in whole numbers.
  --flash;
  // Not on the bars around the scene.
  out.rectangle(Rect::at({}, kDesignSize), {kWhite, 1.0 * flash / kFlashFrames});
}

const RenderTarget& MiniGame3_SurfaceController::layer(DrawList& out) {
  if (!surface) surface = out.make_target(Pixels(kDesignSize));
  return *surface;
}

void Splash::create() {
  depth = slice::kSplashDepth;
  set_timer(Timer::expire, longest_life_);
  // The stream waits a frame because MiniGame_Part sets speed and direction after the spawn, and
  // describe reads them.
  set_timer(Timer::start_stream, 1);
}

void Splash::timer_fired(TimerId timer) {
  if (timer == Timer::expire) return destroy();
  ParticleKind drop = kDrop;
  describe(drop);
  drops_.emplace(drop);
  source_ = Rect::around(position(), {2, 2});
}

void Splash::draw(DrawList& out) {
  constexpr int kDropsPerFrame = 2;
  if (!ready()) return;
  drops_->advance(random());
  drops_->burst(source_, kDropsPerFrame, random());
  world().first<MiniGame3_SurfaceController>()->stain_with(*drops_, out);
}

MiniGame3_SurfaceParticles::MiniGame3_SurfaceParticles(const Juice& juice)
    : Splash(kJuiceFrames), vcolor1(juice.fresh), vcolor2(juice.dried) {}

void MiniGame3_SurfaceParticles::describe(ParticleKind& drop) const {
  constexpr double kFan = 20;
  drop.size = {0.3, 0.8, kShrinking};
  // Read once, when the stream starts: a speed of 4 gives drops speeds from 2 to 12, with a change
  // of -0.4.
  drop.speed = {speed / 2, speed * 3, -speed / 10};
  drop.direction = {direction - kFan, direction + kFan};
  drop.young = vcolor1;
  drop.old = vcolor2;
}

void MiniGame3_SurfaceParticles::draw(DrawList& out) {
  constexpr double kSpentSpeed = 0.2;
  Splash::draw(out);
  // The stream ends once the splash has slowed down, or at the latest when its 270 frames run out.
  if (speed < kSpentSpeed) destroy();
}

MiniGame3_SurfaceBomb::MiniGame3_SurfaceBomb() : Splash(kSootFrames) {}

void MiniGame3_SurfaceBomb::describe(ParticleKind& drop) const {
  drop.size = {0.1, 0.9, kShrinking};
  drop.speed = {1, 10};
  drop.young = kGrey;
  drop.old = kBlack;
}

void MiniGame_Part(Game& game, const Juice& juice) {
  constexpr double kScatter = 45;
  const Vec2 pointer = game.view_pointer();
  // The trail is in window units, so it is converted before the subtraction; the difference is the
  // pointer's movement since the frame before.
  const Vec2 swipe = pointer - game.window_to_view(hand_of(game).pointer_trail().frames_ago(1));
  auto& splatter = game.world.spawn<MiniGame3_SurfaceParticles>(pointer, juice);
  splatter.speed = length_of(swipe) / 2 + game.random.spread(1);
  splatter.direction = direction_of(swipe) + game.random.spread(kScatter);
  // A swipe 40 long gives a speed near 20 and a friction of 4. Both grow with the swipe, so a
  // longer one throws faster drops but does not stream for longer.
  splatter.friction = length_of(swipe) / 10;
}

}  // namespace radidode
