/*
 * Builds a meadow for trying out the shaders: the shader entities, a chequered lawn and a fixed
 * table of props. Each prop draws itself flat in 2D and as a billboard in 3D, so the same scene
 * serves both views.
 */
#include "scenes/shader_test_scene.h"

#include "art/goods.h"
#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "core/shader_test/controller.h"
#include "core/shader_test/post_pass.h"

namespace radidode {
namespace {

/// A chequered lawn. The world shaders move only corners, so it is made of many small squares.
class SampleLawn : public GameEntity {
  // draw begins by clearing the picture, which would wipe anything drawn earlier, so the lawn has
  // to come before the props.
  void create() override { depth = 10'000; }

  void draw(DrawList& out) override {
    constexpr Color kSky = Color::hex(0xa9e2f5);
    constexpr Color kGreens[] = {Color::hex(0x7cc25e), Color::hex(0xa3d977)};
    constexpr Vec2 kCorner{-720, -480};
    constexpr Vec2 kSquare{60, 60};
    constexpr int kColumns = 40;
    constexpr int kRows = 20;

    out.clear(kSky);
    // Forty by twenty squares of 60 cover x from -720 to 1680 and y from -480 to 720.
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        out.rectangle(Rect::at(kCorner + kSquare * Vec2(column, row), kSquare),
                      kGreens[(row + column) % 2]);
      }
    }
  }
};

class SampleProp : public GameEntity {
 public:
  SampleProp(Sprite look, double look_frame) {
    sprite = look;
    frame = look_frame;
  }

 private:
  void create() override { set_depth(); }

  void draw(DrawList& out) override {
    if (!in_3d()) return out.sprite(sprite, position(), {.frame = frame});
    // The 3D size is the sprite's own size times d3d_Scale, while the flat drawing above passes no
    // size.
    sprite_draw(
        *this, out,
        {.at = position_3d(), .sprite = sprite, .size = size() * d3d_Scale, .frame = frame});
  }
};

struct Placing {
  Sprite sprite;
  Vec2 at;
  double frame = 0;
};

// A row without a third value shows frame 0; the spr_bg_bush3 rows ask for frame 5.
constexpr Placing kProps[] = {
    {spr_bg_bush3, {60, -200}, 5},  {spr_bg_bush3, {480, -160}, 5},
    {spr_bg_bush3, {880, -220}, 5}, {spr_bush_wide, {280, -40}},
    {spr_bush_wide, {700, -60}},    {spr_bg_bush3, {200, 200}, 5},
    {spr_bg_bush3, {780, 190}, 5},  {spr_Egg_Blue, {370, 170}},
    {spr_Egg_Purple, {590, 150}},   {spr_Egg, {480, 300}},
    {spr_Egg_Red, {300, 350}},      {spr_Egg_BrownOrange, {660, 340}},
    {spr_Fruit_Basic, {420, 440}},  {spr_Fruit_Blue, {540, 450}},
};

}  // namespace

void populate_shader_test(World& world) {
  world.spawn<shadercontroller>({});
  // shaders_2d is constructed with the shaders_3d entity, so the inner spawn has to finish first.
  world.spawn<shaders_2d>({}, world.spawn<shaders_3d>({}));
  world.spawn<SampleLawn>({});
  for (const Placing& prop : kProps) world.spawn<SampleProp>(prop.at, prop.sprite, prop.frame);
}

}  // namespace radidode
