/*
 * Three podium entities share a base that keeps a place and a height; the structs supply both as
 * constants, and top() adds the height to the entity's position to give the spot where a placed
 * racer stands.
 */
#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Hidden until the ceremony.
class RacePodium : public GameEntity {
 public:
  static constexpr int kCount = 3;

  int place() const { return place_; }
  Vec3 top() const { return {x, y, height_}; }

 protected:
  RacePodium(int place, double height) : place_(place), height_(height) {}

 private:
  void create() override;
  void draw(DrawList& out) override;

  void draw_column(DrawList& out) const;
  void draw_flat(DrawList& out) const;
  void draw_label(DrawList& out, Vec2 at) const;

  int place_;
  double height_;
};

struct MG3_R_1P : RacePodium {
  MG3_R_1P() : RacePodium(1, 64) {}
};

struct MG3_R_2P : RacePodium {
  MG3_R_2P() : RacePodium(2, 35) {}
};

struct MG3_R_3P : RacePodium {
  MG3_R_3P() : RacePodium(3, 25) {}
};

}  // namespace radidode
