/*
 * Creates particles with random traits, moves them frame by frame and hands them to the draw list
 * as sprites. Each particle carries its own size, speed and direction, while their changes,
 * gravity and colours come from the shared `kind_`.
 */
#include "engine/particles.h"

#include "engine/draw_list.h"
#include "engine/random.h"

namespace radidode {

void ParticleSystem::burst(const Rect& region, int count, Random& random) {
  const auto born = [&random](const Trait& trait) { return random.between(trait.low, trait.high); };
  for (int i = 0; i < count; ++i) {
    const double size = born(kind_.size);
    particles_.push_back({.position = random.point_in(region),
                          .size = size,
                          .shown_size = size,
                          .speed = born(kind_.speed),
                          .direction = born(kind_.direction),
                          .frame = random.whole(0, kind_.frames - 1),
                          .life = random.whole(kind_.shortest_life, kind_.longest_life)});
  }
}

void ParticleSystem::advance(Random& random) {
  const auto changed = [&random](double& value, const Trait& trait) {
    // Only the steady change is stored: size 10 with change -1 and wiggle 2 becomes 9, while this
    // frame gets a value between 7 and 11.
    value += trait.change;
    return value + random.between(-trait.wiggle, trait.wiggle);
  };
  for (Particle& particle : particles_) {
    ++particle.age;
    particle.shown_size = std::max(changed(particle.size, kind_.size), 0.0);
    const double speed = std::max(changed(particle.speed, kind_.speed), 0.0);
    // Fall builds up apart from speed and direction: gravity 0.5 lowers a particle by 0.5, then 1,
    // then 1.5.
    particle.fall += kind_.gravity;
    particle.position += unit_vector(changed(particle.direction, kind_.direction)) * speed;
    particle.position.y += particle.fall;
  }
  // The stored size is tested, so a wiggle down to 0 hides a particle for one frame without ending
  // it.
  std::erase_if(particles_,
                [](const Particle& each) { return each.age >= each.life || each.size <= 0; });
}

void ParticleSystem::draw(DrawList& out) const {
  for (const Particle& particle : particles_) {
    const double age = 1.0 * particle.age / particle.life;
    out.sprite(kind_.sprite, particle.position,
               {.frame = 1.0 * particle.frame,
                .scale = Vec2(particle.shown_size),
                .paint = {blend(kind_.young, kind_.old, age),
                          std::lerp(kind_.young_alpha, kind_.old_alpha, age)}});
  }
}

}  // namespace radidode
