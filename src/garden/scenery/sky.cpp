/*
 * Paints the sky behind the 3D island, with the sun, the moon and the clouds before it. The hour
 * picks one of three daylights, which gives the sky's picture and the colours of the sea and the
 * clouds. The sun and the moon read the hour once, on creation, and from then on move along the
 * same arc at their own speeds.
 */
#include "garden/scenery/sky.h"

#include "art/scenery.h"
#include "core/camera/billboard.h"
#include "core/game.h"
#include "garden/scenery/island.h"
#include "garden/scenery/levels.h"

namespace radidode {

struct SkyBody::Kind {
  Sprite sprite;
  double depth;  ///< It stands twice this far behind the lawn.
  // Shifts the place on the arc: at hour 20 the moon, 12 ahead, starts where the sun would at 8.
  int hours_ahead;
  double pixels_per_second;
  Paint rays;
};

namespace {

constexpr int kHoursPerDay = 24;

constexpr Daylight kDay{spr_sky_day, Color::hex(0xa5e2ee), kDaySea, {kWhite, 0.6}, kWhite};
constexpr Daylight kTwilight{spr_sky_twilight,
                             Color::hex(0xf6b99e),
                             Color::hex(0x5b98d0),
                             {Color::hex(0xffe0c4), 0.6},
                             Color::hex(0xffdcd2)};
constexpr Daylight kNight{spr_sky_night,
                          Color::hex(0x3a559c),
                          Color::hex(0x234a8c),
                          {Color::hex(0xbcd4ff), 0.4},
                          Color::hex(0x8794cc)};

constexpr SkyBody::Kind kSun{s_sun, 480, 0, 1, kWhite};
constexpr SkyBody::Kind kMoon{s_moon, 237, 12, 2, {kGrey, 0.4}};

/// Over the garden from left to right, above the sea from dawn to dusk.
Vec2 on_sky_arc(double hour) {
  constexpr double kHighestAt = 14;
  constexpr double kHoursToSetting = 7;
  constexpr Vec2 kSummit{kDesignSize.x / 2, 40};
  constexpr Vec2 kToSetting{700, -100};
  constexpr double kDeepest = -400;
  // At 14 this is 0 and the height 40. At 7 and 21 it is -1 and 1, and the height -60, below the
  // sea at -32. The fourth power keeps the top flat and the fall steep.
  const double way = (hour - kHighestAt) / kHoursToSetting;
  const Vec2 point = kSummit + kToSetting * Vec2(way, std::pow(way, 4));
  return {point.x, std::max(point.y, kDeepest)};
}

/// The path bobs up and down along the arc. That makes it a day long at a pixel a second, so the
/// sun keeps to the clock however long the garden stays open.
Path sky_path() {
  constexpr double kBob = 20;
  // 4320 legs of 20 pixels make 86400, the number of seconds in a day.
  constexpr int kLegs = static_cast<int>(kHoursPerDay * 3600 / kBob);
  std::vector<Vec2> points;
  for (int i = 0; i <= kLegs; ++i) {
    points.push_back(on_sky_arc(1.0 * kHoursPerDay * i / kLegs) + Vec2(0, kBob * (i % 2)));
  }
  // The two ends do not meet, but both lie more than 300 under the sea, so the jump on restart is
  // out of sight.
  return Path(std::move(points));
}

}  // namespace

const Daylight& daylight_at(int hour) {
  // Day must be tested first, as the twilight range from 7 to 21 includes it.
  if (hour >= 9 && hour <= 18) return kDay;
  return hour >= 7 && hour <= 21 ? kTwilight : kNight;
}

double sky_reach(const Vec3& eye) { return 2 * (eye.y - kSkyY); }

void backofgarden::create() { depth = kSkyDepth; }

void backofgarden::draw(DrawList& out) {
  constexpr double kZenith = 4000;
  constexpr Rect kTopEdge{0, 0, 1, 0.002};
  constexpr double kMostPanels = 32;
  if (!out.eye()) return;
  const Daylight& light = daylight_at(state().myhour);
  out.clear(light.sea);

  const Vec2 panel = out.atlas()[light.sky].size;
  const double reach = sky_reach(*out.eye());
  // Panels stand at whole multiples of their width, so the picture stays put when the eye moves
  // sideways.
  const double first = std::floor((out.eye()->x - reach) / panel.x);
  const int panels = static_cast<int>(std::clamp(2 * reach / panel.x + 2, 0.0, kMostPanels));
  for (int i = 0; i < panels; ++i) {
    const auto upright = out.upright_at({(first + i) * panel.x, kSkyY, kSeaLevel + panel.y});
    out.stretched({.sprite = light.sky, .part = kTopEdge}, {0, -kZenith, panel.x, 0});
    out.sprite(light.sky, {});
  }
}

// The kind is kept by reference and must outlive the body, as these constants do.
SUN::SUN() : SkyBody(kSun) {}
MOON::MOON() : SkyBody(kMoon) {}

void SkyBody::create() {
  sprite = kind_.sprite;
  depth = kind_.depth;
  speed = kind_.pixels_per_second / kFramesPerSecond;
  const int hour = (state().myhour + kind_.hours_ahead) % kHoursPerDay;
  // Created at hour 15, the sun starts at 0.625 of the path and the moon, counted as hour 3, at
  // 0.125.
  start_path(sky_path(), PathEnd::restart, 1.0 * hour / kHoursPerDay);
}

void SkyBody::step() { sunbeam_direction = wrap_degrees(sunbeam_direction + 0.1); }

void SkyBody::draw(DrawList& out) {
  const double radius = size().y / 2;
  const double height = y + size().y / 3;
  const double risen = (height - kSeaLevel) / radius;  // -1 when just set, 1 when just clear.
  if (risen < -1) return;

  const auto upright = out.upright_at({x, -2 * depth, height});
  // The rays start to show at half risen, when the centre is level with the sea, and are full once
  // the body is clear of it.
  const Paint rays{kind_.rays.color, kind_.rays.alpha * std::clamp(risen, 0.0, 1.0)};
  for (const double turn : {0, 120, 240}) {
    out.sprite(s_sunbeam, {}, {.angle = sunbeam_direction + turn, .paint = rays});
  }
  out.sprite(sprite, {}, {.angle = sunbeam_direction});
}

void CLOUD::create() {
  sprite = spr_cloud;
  move_to({random().below(island_width_), -kDesignSize.x / 4 + random().one_of({25, 50, 100})});
  z = random().between(100, 150);
  v_speed = random().below(2);
  frame = random().whole(0, 2);
  set_depth();
}

void CLOUD::step() {
  const double width = std::max(state().garden_width, island_width_);
  x += 1 + v_speed;
  // With a width of 960, a cloud leaves past 1920 and returns at -960, well outside the garden on
  // both sides.
  if (x > 2 * width) x = -width;
}

void CLOUD::draw(DrawList& out) {
  const Color shade = daylight_at(state().myhour).clouds;
  sprite_draw(*this, out, {.at = position_3d(), .sprite = sprite, .frame = frame, .paint = shade});
}

}  // namespace radidode
