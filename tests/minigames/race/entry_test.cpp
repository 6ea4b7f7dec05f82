#include "art/bulletin.h"
#include "minigames/race/race_day.h"
#include "services/bulletin/bulletin.h"

namespace radidode {
namespace {

void choose(Driver& play, BulletinMode board, std::initializer_list<std::string_view> texts) {
  open_bulletin(play.game(), board);
  for (const std::string_view text : texts) {
    play.wait(Bulletin::kMenuDelay + 1);
    play.click(text);
  }
}

bool draws(Driver& play, Sprite sprite, int frame) {
  const Vec2 corner = play.host().atlas()[sprite].frames.at(frame).uv.origin();
  const auto& vertices = play.game().picture().vertices;
  return std::any_of(vertices.begin(), vertices.end(), [corner](const Vertex& vertex) {
    return distance_between({vertex.uv[0], vertex.uv[1]}, corner) < 1e-6;
  });
}

TEST_F(RaceDay, TheEleventhCreatureIsEnteredAtTheBoardAndShowsTheDoctorItsBadge) {
  open_garden(60000, 60000, 11);
  choose(*play, BulletinMode::race, {"Medium", "Natandum", "Dash"});
  ASSERT_EQ(play->game().scene(), Scene::RaceRoom);
  clear_scenery();
  run_home();

  const std::vector<Row<VazudRecord>> rows = saved().garden.creatures;
  for (std::size_t slot = 1; slot <= rows.size(); ++slot) {
    EXPECT_EQ(rows[slot - 1].racedata_m_2, slot == 11) << slot;
  }

  choose(*play, BulletinMode::doctor, {"Checkup", "Dash"});
  play->drag({700, 500}, {700, 100});
  EXPECT_TRUE(draws(*play, spr_badge_swim, 1));
  EXPECT_FALSE(draws(*play, spr_badge_swim, 0));
}

}  // namespace
}  // namespace radidode
