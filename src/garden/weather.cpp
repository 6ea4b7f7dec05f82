/*
 * Keeps a fixed pool of falling drops or flakes, of which the first intinsity are in use. Each
 * step fits that number to the width of the view, moves the particles and sends those below the
 * view back to the top. Drawing reads the same part of the pool.
 */
#include "garden/weather.h"

#include <span>

#include "art/props.h"
#include "core/game.h"

namespace radidode {

void Weather::choose(WeatherKind chosen) {
  weather = chosen;
  // Without this, particles of the old kind would keep their speed and slant; from zero, the next
  // step makes them all anew.
  intinsity = 0;
}

void Weather::create() {
  depth = -9999;  // Over whatever is carried.
}

void Weather::step() {
  if (weather == WeatherKind::clear) return;
  const int wanted = wanted_count();
  // Fills just the slots that a wider view has added. A narrower view drops particles from the
  // end.
  for (int i = intinsity; i < wanted; ++i) pool_[i] = new_particle();
  intinsity = wanted;

  const Rect& view = world().view;
  for (Particle& particle : std::span(pool_).first(intinsity)) {
    particle.position += particle.velocity;
    if (particle.position.y > view.bottom) particle.position = {entry_x(), view.top};
  }
}

void Weather::draw(DrawList& out) {
  const bool raining = weather == WeatherKind::rain;
  const auto flat = out.in_view(world().view);
  for (const Particle& particle : std::span(pool_).first(intinsity)) {
    out.sprite(raining ? spr_raindrop : spr_snowflake, particle.position,
               {.angle = -particle.direction, .paint = raining ? kCyan : kWhite});
  }
}

int Weather::wanted_count() const {
  constexpr double kDropsPerDesignWidth = 256;
  constexpr double kFlakesPerDesignWidth = 128;
  const double density =
      weather == WeatherKind::rain ? kDropsPerDesignWidth : kFlakesPerDesignWidth;
  // Rain over twice the design width gets 512 drops; the pool's 998 are reached at nearly four
  // times.
  const double count = density * world().view.width() / kDesignSize.x;
  return static_cast<int>(std::clamp<double>(count, 0, kPoolSize));
}

Weather::Particle Weather::new_particle() const {
  const bool raining = weather == WeatherKind::rain;
  const Rect& view = world().view;
  // Spread over the whole height, so that new weather fills the view at once instead of sinking in
  // from the top.
  const Vec2 start{view.left + random().spread(view.width()),
                   random().between(view.top, view.bottom)};
  const double pace = raining ? random().between(10, 15) : random().between(1, 4);
  const double slant = raining ? random().between(15, 45) : 90 + random().spread(15);
  // The slant is negated here and again in draw, so that picture and flight agree.
  return {.position = start, .velocity = unit_vector(-slant) * pace, .direction = slant};
}

/// Rain comes in from the left, so that its slant carries it over the whole view.
double Weather::entry_x() const {
  const Rect& view = world().view;
  return weather == WeatherKind::rain ? view.left + random().spread(view.width())
                                      : view.centre().x + random().spread(view.width() / 2);
}

}  // namespace radidode
