/*
 * Enters the last of eleven creatures in a race through the board, runs it home, and checks that
 * its win reaches the save and the doctor's page.
 */
#include "art/bulletin.h"
#include "minigames/at_the_board.h"
#include "minigames/race/race_day.h"

namespace radidode {
namespace {

TEST_F(RaceDay, TheEleventhCreatureIsEnteredAtTheBoardAndShowsTheDoctorItsBadge) {
  open_garden(60000, 60000, 11);
  choose(*play, BulletinMode::race, {"Medium", "Natandum", "Dash"});
  ASSERT_EQ(play->game().scene(), Scene::RaceRoom);
  clear_scenery();
  run_home();

  const std::vector<Row<VazudRecord>> rows = saved().garden.creatures;
  for (std::size_t slot = 1; slot <= rows.size(); ++slot) {
    // The win must be stored under slot 11 alone, not under the first creature or a neighbour.
    EXPECT_EQ(rows[slot - 1].racedata_m_2, slot == 11) << slot;
  }

  choose(*play, BulletinMode::doctor, {"Checkup", "Dash"});
  play->drag({700, 500}, {700, 100});
  EXPECT_TRUE(draws(*play, spr_badge_swim, 1));
  EXPECT_FALSE(draws(*play, spr_badge_swim, 0));
}

}  // namespace
}  // namespace radidode
