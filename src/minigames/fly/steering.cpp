/*
 * Turns held keys and touches into a direction for the creature in Fly. The key half keeps no
 * state and works out its answer afresh from a table on each call. The stick half remembers which
 * touch point holds it, so follow_fingers has to run before the direction, tilt and drawing
 * reflect the current touches. Touch test and drawing share one square, which keeps the visible
 * stick where fingers find it.
 */
#include "minigames/fly/steering.h"

#include "core/game.h"

namespace radidode {
namespace {

/// A diagonal, or a pair of opposites, counts only within one family of keys.
struct KeyFamily {
  Key up, left, down, right;
};

constexpr std::array<KeyFamily, 2> kFamilies{{
    {Key::w, Key::a, Key::s, Key::d},
    {Key::up, Key::left, Key::down, Key::right},
}};

// A single key is written as the same key twice, so one test of two held keys serves single keys,
// diagonals and opposites alike.
struct Chord {
  Key KeyFamily::*first;
  Key KeyFamily::*second;
  std::optional<double> direction;
};

/// The last that is held wins.
constexpr std::array<Chord, 10> kChords{{
    {&KeyFamily::up, &KeyFamily::up, 90},
    {&KeyFamily::left, &KeyFamily::left, 180},
    {&KeyFamily::down, &KeyFamily::down, 270},
    {&KeyFamily::right, &KeyFamily::right, 0},
    {&KeyFamily::up, &KeyFamily::left, 135},
    {&KeyFamily::left, &KeyFamily::down, 225},
    {&KeyFamily::down, &KeyFamily::right, 315},
    {&KeyFamily::right, &KeyFamily::up, 45},
    {&KeyFamily::up, &KeyFamily::down, std::nullopt},
    {&KeyFamily::left, &KeyFamily::right, std::nullopt},
}};

constexpr double kStickRadius = 75;

// The square is 150 wide and starts 185 above the view's bottom, which leaves 35 free beneath it.
Rect stick_square(const Rect& view) {
  constexpr double analog_x = 16;
  const double analog_y = view.height() - 185;
  return Rect::at(view.origin() + Vec2(analog_x, analog_y), Vec2(2 * kStickRadius));
}

}  // namespace

KeySteering steering_by_keys(const Input& input) {
  KeySteering steering;
  // Chords form the outer loop, so a later chord in either family beats an earlier one in the
  // other: W and A with the right arrow pass through 90, 180 and 0 and end at 135.
  for (const Chord& chord : kChords) {
    for (const KeyFamily& keys : kFamilies) {
      if (input.held(keys.*chord.first) && input.held(keys.*chord.second)) {
        steering = {.any_held = true, .direction = chord.direction};
      }
    }
  }
  return steering;
}

void TouchStick::follow_fingers(const Game& game) {
  constexpr int kFingers = 5;
  constexpr double deadzone = 5;  // The margin round the square that still takes a touch.
  const Rect square = stick_square(game.world.view);

  analog_distance = 0;
  // Letting go comes before the loop, so another finger can take hold in the same call.
  if (device_used && !game.input.touch(*device_used).finger().held) device_used.reset();
  for (int point = 0; point < kFingers; ++point) {
    const TouchPoint& touch = game.input.touch(point);
    const Vec2 at = game.window_to_view(touch.position);
    const bool takes_hold = touch.finger().held && square.grown(deadzone).surrounds(at);
    // The holding finger is followed even outside the square, while a touch inside takes the stick
    // over; of several inside, the highest index wins.
    if (!takes_hold && device_used != point) continue;
    device_used = point;
    analog_direction_ship = direction_of(at - square.centre());
    // The cap keeps tilt within 1: a finger 30 away gives 0.4, one 100 away gives 1.
    analog_distance = std::min(distance_between(square.centre(), at), kStickRadius);
  }
}

double TouchStick::tilt() const { return analog_distance / kStickRadius; }

void TouchStick::draw(DrawList& out, const Rect& view) const {
  constexpr Color kKnobGrey{64, 64, 64};
  constexpr double kKnobRadius = 50;
  constexpr double kOpacity = 0.7;
  const Vec2 centre = stick_square(view).centre();
  const Vec2 knob = centre + unit_vector(analog_direction_ship) * analog_distance;
  out.ring({centre, kStickRadius}, {kBlack, 0.4}, 4);
  out.line(centre, knob, {kBlack, kOpacity}, 4);
  out.disc({knob, kKnobRadius}, {kKnobGrey, kOpacity});
  for (const double radius : {kKnobRadius, 30.0, 15.0}) {
    out.ring({knob, radius}, {kWhite, kOpacity}, 2);
  }
}

}  // namespace radidode
