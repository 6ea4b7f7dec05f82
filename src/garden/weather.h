#pragma once

#include <array>

#include "core/game_entity.h"

namespace radidode {

enum class WeatherKind { clear, rain, snow };

/// Rain or snow over the view. It changes nothing in the garden, and every visit starts clear.
class Weather : public GameEntity {
 public:
  WeatherKind kind() const { return weather; }
  /// Starts afresh, even if it is the weather there is.
  void choose(WeatherKind chosen);

 private:
  struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    double direction = 0;  ///< Degrees, clockwise on screen.
  };

  static constexpr int kPoolSize = 998;

  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  int wanted_count() const;
  Particle new_particle() const;
  double entry_x() const;

  WeatherKind weather = WeatherKind::clear;
  std::array<Particle, kPoolSize> pool_{};
  int intinsity = 0;  ///< How many of the pool are falling.
};

}  // namespace radidode
