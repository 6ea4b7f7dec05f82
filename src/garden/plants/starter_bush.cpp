/*
 * Fills a meter by 5 a frame and spends it in two ways: a full meter drops a new fruit, and every
 * fruit that touches the bush draws 1 a frame to ripen. With no fruit around, a drop takes 1,801
 * frames; with three, the meter gains only 2 a frame.
 */
#include "garden/plants/starter_bush.h"

#include "art/props.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/goods/fruit.h"
#include "garden/plants/growth.h"

namespace radidode {
namespace {

constexpr double kMeterGain = 5;
constexpr double kMeterToRipen = 10;
constexpr double kRipening = 0.01;

}  // namespace

void BG_Bush2::create() { sprite = spr_bg_bush2; }

void BG_Bush2::step() {
  LayeredObject::step();
  v_life += kMeterGain;
  if (v_life > kFruitCost) drop_fruit();
  ripen_windfalls();
}

void BG_Bush2::draw(DrawList& out) {
  if (!in_3d()) return GameEntity::draw(out);
  sprite_draw(*this, out, {.at = position_3d(), .sprite = sprite, .breathing = true});
}

void BG_Bush2::drop_fruit() {
  const Vec2 offset{random().spread(size().x / 1.5), random().below(1)};
  auto& fruit = world().spawn<Fruit>(position() + offset);
  fruit.name = "Basic Fruit";
  fruit.bud_at(random().below(size().y));
  v_life = 0;
}

void BG_Bush2::ripen_windfalls() {
  const Shape foliage = shape();
  for (Fruit& fruit : world().all<Fruit>()) {
    if (!foliage.touches(Circle{fruit.position(), fruit.size().x})) continue;
    // Each fruit pays even when the meter is too low to ripen it. With 12 left and three fruit,
    // the first finds 11 and ripens, while the others find 10 and 9 and do not.
    if (--v_life > kMeterToRipen) fruit.hp += kRipening;
  }
  v_life = std::max(v_life, 0.0);
}

}  // namespace radidode
