#pragma once

#include "garden/carriable.h"

namespace radidode {

/// A race prize that can be carried and thrown. It is never saved: its winner brings it back.
class Toy : public Carriable {
 protected:
  explicit Toy(Sprite picture) : Carriable(HoldCategory::other) { sprite = picture; }

  void step() override;
  void collisions() override;

 private:
  void end_step() override;
  void draw(DrawList& out) override;

  bool is_lost() const;
};

/// Creatures that walk into it kick it away.
class Ball : public Toy {
 public:
  Ball();

 private:
  void collisions() override;
};

class TV : public Toy {
 public:
  TV();

  /// For four seconds from now.
  void play() { frames_to_play_ = 240; }
  bool is_playing() const { return frame_speed > 0; }

 private:
  void step() override;

  int frames_to_play_ = 0;
};

}  // namespace radidode
