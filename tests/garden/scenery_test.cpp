/*
 * Checks what is seen above and over the garden: the sky for an hour of the day, and the number of
 * rain and snow pieces for a view of a given width.
 */
#include "art/scenery.h"

#include <gtest/gtest.h>

#include "garden/scenery/sky.h"
#include "garden/weather.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

TEST(Sky, TheSunIsUpByDayAndTheMoonByNight) {
  const std::pair<int, Sprite> cases[] = {{6, spr_sky_night},     {7, spr_sky_twilight},
                                          {9, spr_sky_day},       {18, spr_sky_day},
                                          {21, spr_sky_twilight}, {22, spr_sky_night}};
  Playthrough play;
  for (const auto& [hour, sky] : cases) {
    SCOPED_TRACE(hour);
    EXPECT_EQ(daylight_at(hour).sky, sky);
    play.set_clock({2027, 3, 10, hour});
    // The first press brings up the sky and the second, at the end of the loop, takes it away, so
    // each hour builds its own sun and moon.
    play.key(Key::m);
    ASSERT_TRUE(play.world().exists<SUN>());
    EXPECT_EQ(play.world().first<SUN>()->y > -100, sky != spr_sky_night);
    // At twilight the moon's place is left open.
    if (sky != spr_sky_twilight) {
      EXPECT_EQ(play.world().first<MOON>()->y > 0, sky == spr_sky_night);
    }
    play.key(Key::m);
    EXPECT_FALSE(play.world().exists<SkyPiece>());
  }
}

TEST(Weather, FillsAWiderViewAndStopsAtOnce) {
  Playthrough play;
  const auto count_shown = [&](WeatherKind kind) {
    play.world().first<Weather>()->choose(kind);
    play.wait(1);
    // Every piece is drawn as a quad, and four vertices make one.
    return static_cast<int>(play.game().picture().vertices.size() / 4);
  };
  for (const int zoom : {1, 2}) {
    play.world().view = Rect::at({}, kDesignSize * (1.0 * zoom));
    for (const auto& [kind, at_design_width] :
         {std::pair{WeatherKind::rain, 256}, {WeatherKind::snow, 128}}) {
      const int with_weather = count_shown(kind);
      // The clear picture is taken one frame after the weather, so pieces that lingered would
      // shrink the difference. At zoom 2 rain must add 512.
      EXPECT_EQ(with_weather - count_shown(WeatherKind::clear), at_design_width * zoom);
    }
  }
}

}  // namespace
}  // namespace radidode
