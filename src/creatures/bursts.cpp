/*
 * Makes the game's short particle bursts. Each one is thrown once, all its particles together,
 * from a small box around a point, with its randomness drawn from the generator passed in. The
 * sparkle and the spray are returned to the caller, who must advance and draw them. The stars of a
 * level-up go to an entity instead, which does both for itself and destroys itself when none are
 * left.
 */
#include "creatures/bursts.h"

#include "art/common.h"
#include "core/game.h"
#include "core/pet.h"

namespace radidode {
namespace {

constexpr Trait kSparkSize{.low = 0.1, .high = 0.2, .wiggle = 0.1};

constexpr ParticleKind kSparkle{.sprite = spr_spark,
                                .size = kSparkSize,
                                .speed = {0.5, 4},
                                .direction = {.low = 20, .high = 160, .wiggle = 5},
                                .young = kGrey,
                                .old_alpha = 0.4,
                                .shortest_life = 20,
                                .longest_life = 30,
                                .gravity = 0.2};

constexpr ParticleKind kStars{.sprite = spr_star,
                              .size = {.low = 0.25, .high = 0.45, .change = -0.004},
                              .speed = {2.5, 4.5},
                              .direction = {35, 145},
                              .old_alpha = 0.8,
                              .shortest_life = 32,
                              .longest_life = 44,
                              .gravity = 0.13};

ParticleSystem burst_of(const ParticleKind& kind, int count, Vec2 point, Random& random) {
  ParticleSystem sparks(kind);
  sparks.burst(Rect::around(point, {10, 10}), count, random);
  return sparks;
}

/// An entity of its own, so that the stars do not cut short the sparkle of the vitamin that
/// earned them.
class StarBurst : public GameEntity {
 public:
  explicit StarBurst(ParticleSystem stars) : stars_(std::move(stars)) {}

 private:
  void step() override {
    stars_.advance(random());
    // The entity lives exactly as long as its particles, so no timer has to match their lifetimes.
    if (stars_.empty()) destroy();
  }
  void draw_front(DrawList& out) override { stars_.draw(out); }

  ParticleSystem stars_;
};

}  // namespace

ParticleSystem sparkle_at(Vec2 point, Random& random) {
  return burst_of(kSparkle, 15, point, random);
}

// The direction is in degrees, with 15 to either side: a `toward` of 90 sprays between 75 and 105.
// Young and old colour are the same, so a particle keeps its hue and changes only in opacity.
ParticleSystem spray_at(Vec2 point, double toward, Color color, Random& random) {
  const ParticleKind spray{.sprite = spr_spark,
                           .size = kSparkSize,
                           .speed = {.low = 2, .high = 3, .wiggle = 0.3},
                           .direction = {.low = toward - 15, .high = toward + 15, .wiggle = 1},
                           .young = color,
                           .old = color,
                           .old_alpha = 0.4,
                           .shortest_life = 30,
                           .longest_life = 60};
  return burst_of(spray, 50, point, random);
}

// Does nothing when particles are switched off or no pet is selected, so callers need not check
// either.
void sc_pt2(Game& game) {
  constexpr Vec2 kOverhead{0, -56};
  if (!game.state.show_particles) return;
  const Pet* selected = game.world.find<Pet>([](const Pet& pet) { return pet.sss; });
  if (selected == nullptr) return;
  // Taken once, at the start: the burst stays where it began even if the pet walks on.
  const Vec2 start = selected->entity().screen_position() + kOverhead;
  game.world.spawn<StarBurst>(start, burst_of(kStars, 12, start, game.random));
}

}  // namespace radidode
