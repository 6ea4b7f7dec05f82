#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace radidode {

class DrawList;
class Random;

/// A value drawn at a particle's birth, and how it changes afterwards.
struct Trait {
  double low = 0;
  double high = 0;
  double change = 0;  ///< Added in every frame.
  double wiggle = 0;  ///< A fresh deviation in every frame, which does not add up.
};

struct ParticleKind {
  Sprite sprite = kNoSprite;
  int frames = 1;  ///< Each particle shows one of the sprite's first frames.
  Trait size{1, 1};
  Trait speed;
  Trait direction{0, 360};
  Color young = kWhite;
  Color old = kWhite;
  double young_alpha = 1;
  double old_alpha = 1;
  int shortest_life = 30;
  int longest_life = 30;
  double gravity = 0;
};

/// Particles of one kind. Their owner advances and draws them; a stream is a burst every frame.
class ParticleSystem {
 public:
  explicit ParticleSystem(const ParticleKind& kind) : kind_(kind) {}

  void burst(const Rect& region, int count, Random& random);
  void advance(Random& random);
  void draw(DrawList& out) const;
  bool empty() const { return particles_.empty(); }

 private:
  struct Particle {
    Vec2 position{};
    double size = 0;
    double shown_size = 0;
    double speed = 0;
    double direction = 0;
    double fall = 0;
    int frame = 0;
    int age = 0;
    int life = 0;
  };

  ParticleKind kind_;
  std::vector<Particle> particles_;
};

}  // namespace radidode
