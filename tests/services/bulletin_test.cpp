/*
 * Works the garden's boards through their buttons and checks what the choices do to coins, jobs,
 * deliveries and the current scene. Tests put their creatures and any starting coins in the save
 * before arriving, since the visit starts from it; later changes go to the running game's state.
 * Choices are made by button label, in order, so a path only works from the page the previous step
 * left open. The last test walks many pages in windows of several shapes and looks for layout
 * faults.
 */
#include <gmock/gmock.h>

#include "art/props.h"
#include "garden/plants/seed.h"
#include "garden/props/paving_tile.h"
#include "services/garden_visit.h"

namespace radidode {
namespace {

using Boards = GardenVisit;

TEST_F(Boards, TheSegmentCostsExactlyItsPriceAndIsSoldOnce) {
  // One coin short of the price, so the purchase must be refused.
  save.progress.coins = 9'999;
  arrive();
  open(BulletinMode::construction);
  choose({"Projects", "Right Segment#(10,000 GP)"});
  EXPECT_TRUE(play->shows("Ya don't have enough GP!"));
  EXPECT_FALSE(play->state().upgradeRight);
  // The refusal gives way to the project list, from which the next choice is made without going
  // through Projects again.
  play->wait(180);
  EXPECT_TRUE(play->shows("Here 're yer available projects.."));

  // Exactly the price is enough, and leaves nothing.
  play->state().coins = 10'000;
  choose({"Right Segment#(10,000 GP)"});
  EXPECT_EQ(play->state().coins, 0);
  EXPECT_EQ(play->list("ConstructionSign").at(0)->position(), Vec2(1680, 270));

  // The full price is in hand again, so coins left untouched show that the second sale is refused
  // because the segment is owned, not for want of money.
  play->state().coins = 10'000;
  choose({"Right Segment#(Already Purchased!)"});
  EXPECT_EQ(play->state().coins, 10'000);
  EXPECT_EQ(play->state().garden_width, 1920);
}

TEST_F(Boards, BushesAndTilesAreDeliveredAndCloseTheShop) {
  // Pays for both orders exactly, 500 for the bush and 250 for the tile, so the balance must end
  // at 0.
  save.progress.coins = 750;
  arrive();
  open(BulletinMode::construction);
  choose({"Projects", "New Bush#(500 GP)"});
  ASSERT_EQ(bulletin(), nullptr);
  // The bush is delivered as a seed that carries the bush's sprite as its type.
  EXPECT_TRUE(play->world().find<Seed>([](Seed& seed) { return seed.type == spr_bush_square; }));

  // The first delivery closed the board, so it has to be opened again for the second order.
  open(BulletinMode::construction);
  choose({"Projects", "New Tile#(250 GP)", "Brick#(250 GP)"});
  EXPECT_EQ(bulletin(), nullptr);
  EXPECT_EQ(play->state().coins, 0);
  ASSERT_TRUE(play->world().exists<ground_object>());
  EXPECT_EQ(play->world().first<ground_object>()->sprite, spr_decoration_cobble_1);
}

TEST_F(Boards, AJobTakesMoreThan1500Points) {
  // The two creatures sit on either side of the limit: 1501 is hired, 1500 is turned down.
  add_creature("Able").vflystat = 1501;
  add_creature("Weak").vflystat = 1500;
  arrive();
  open(BulletinMode::jobs);
  choose({"Jobs", "Mail Courier", "Weak"});
  EXPECT_TRUE(play->shows("You need wings for this job!"));
  choose({"Able", "Mail Courier"});
  EXPECT_TRUE(play->shows("Already hired."));
  choose({"Able"});
  EXPECT_TRUE(play->shows("(Scroll for more!)"));
  for (const Deze& each : play->world().all<Deze>()) {
    // Able keeps the job after being chosen a second time, and the refused creature is left
    // without one.
    EXPECT_EQ(each.job, each.name == "Able" ? Job::mail_courier : Job::none);
  }
}

TEST_F(Boards, ThePickerTellsTapsFromDragsAndHolds) {
  add_creature("Only");
  arrive();
  open(BulletinMode::doctor);
  choose({"Checkup"});
  const Vec2 start = where("Only");

  // Neither a hold of 22 frames nor a drag may choose the creature, so the question must still be
  // up afterwards.
  play->hold(start, 22);
  play->release();
  play->wait(2);
  play->drag(start, start + Vec2(300, 0));
  play->wait(2);
  ASSERT_TRUE(play->shows("Who should I examine?"));
  // With a single creature in the row, a drag of 300 moves it by only 64.
  EXPECT_NEAR(where("Only").x, start.x + 64, 0.01);

  choose({"Only"});
  EXPECT_TRUE(play->shows("Let's see.."));
}

TEST_F(Boards, TheReportReadsTheRecord) {
  // The button shows the first 22 letters and two dots, so the test picks the creature by that
  // shortened label.
  VazudRecord& patient = add_creature(std::string(500, 'W'));
  patient.deze_type = Form::hero;
  patient.deze_evl = Evolution::run;
  // A job number without a name must be reported as Unknown.
  patient.job = static_cast<Job>(9);
  // Anger is cut down, not rounded: 1999 reads as 1.
  patient.vabuse = 1999;
  // At 216,000 to the year, 324,000 comes to 1.50 years.
  patient.vtime = 324'000;
  patient.vrunstatlevel = 6;
  patient.vswimstatlevel = 1e300;
  arrive();
  open(BulletinMode::doctor);
  choose({"Checkup", std::string(22, 'W') + ".."});
  play->wait(120);
  for (const char* line : {"Your slime is feeling fine!", "Praised, Speed", "Job: Unknown",
                           "Anger: 1", "Age: 1.50 Vazud years old.", "Speed: SS", "Agility: ??"}) {
    EXPECT_TRUE(play->shows(line)) << line;
  }
}

TEST_F(Boards, TheRaceIsHandedItsEntrant) {
  add_creature("Sprinter");
  arrive();
  open(BulletinMode::race);
  // Back drops the first course, so the race must get the one chosen after it, along with the
  // level and the entrant.
  choose({"Hard", "Curre", "Back", "Fortitúdinem", "Sprinter"});
  EXPECT_EQ(play->game().scene(), Scene::RaceRoom);
  EXPECT_EQ(play->state().raceWith, 1);
  EXPECT_EQ(play->state().raceLevel, 3);
  EXPECT_EQ(play->state().raceCourse, 4);
}

TEST_F(Boards, TheDojoIsHandedItsEntrant) {
  add_creature("Bruiser");
  arrive();
  open(BulletinMode::dojo);
  // Backs out of the challenges after picking an entrant, then enters the tournament; the badge
  // must be the tournament's.
  choose({"Medium", "Challenges", "Bruiser", "Back", "Back", "Tournament", "Bruiser"});
  EXPECT_EQ(play->game().scene(), Scene::rm_Dojo);
  EXPECT_EQ(play->state().dojo_badge(), 1);

  // The first half ended in the dojo, so the garden is entered afresh before the board is opened
  // again.
  arrive();
  open(BulletinMode::dojo);
  choose({"Hard", "Challenges", "Bruiser"});
  // Two long drags to the left bring the later challengers into reach.
  for (int i = 0; i < 2; ++i) {
    play->drag({900, 330}, {250, 330}, 20);
    play->wait(2);
  }
  choose({"The Hunks"});
  EXPECT_EQ(play->game().scene(), Scene::rm_Dojo);
  EXPECT_EQ(play->state().dojoWith, 1);
  EXPECT_EQ(play->state().dojo_badge(), 20);
}

/// Each board's pages, by the buttons that lead to them, and whether its row scrolls sideways.
struct BoardPage {
  BulletinMode mode;
  std::vector<std::string_view> path;
  bool scrolls = false;
};

class BoardsInAnyWindow : public GardenVisit, public testing::WithParamInterface<Pixels> {};

TEST_P(BoardsInAnyWindow, EveryPageStaysWholeAndClearOfItsSpeech) {
  const std::vector<BoardPage> pages{
      {BulletinMode::calendar, {}},
      {BulletinMode::construction, {"Projects"}},
      {BulletinMode::construction, {"Projects", "New Tile#(250 GP)"}},
      {BulletinMode::jobs, {"Jobs"}},
      {BulletinMode::jobs, {"Jobs", "Mail Courier"}, true},
      {BulletinMode::race, {"Easy"}},
      {BulletinMode::race, {"Easy", "Curre"}, true},
      {BulletinMode::doctor, {}},
      {BulletinMode::doctor, {"Checkup", "Pip"}},
      {BulletinMode::dojo, {"Easy"}},
      {BulletinMode::dojo, {"Easy", "Challenges", "Pip"}, true},
  };
  for (const char* name : {"Pip", "Mochi", "Bramble"}) add_creature(name);
  settings.display = GetParam();
  settings.platform = {System::android};  // A phone's window fills its screen.
  arrive();
  // Makes sure the window really took the tested shape, or the layout checks would be about
  // another one.
  ASSERT_EQ(play->host().window().size(), GetParam());
  for (const BoardPage& page : pages) {
    open(page.mode);
    for (const std::string_view text : page.path) {
      play->click(text);
      // Gives the next page time to accept a tap before the following label is clicked.
      play->wait(Bulletin::kMenuDelay);
    }
    EXPECT_THAT(play->layout_faults(page.scrolls), testing::IsEmpty())
        << "board " << static_cast<int>(page.mode) << " after " << page.path.size() << " taps";
    // Closing the board lets the next path start from a board's first page.
    play->game().close(Overlay::bulletin);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardsInAnyWindow,
                         testing::Values(Pixels{800, 480}, Pixels{2400, 1080}, Pixels{3840, 1080},
                                         Pixels{3840, 2160}, Pixels{1080, 1920},
                                         Pixels{1001, 333}));

}  // namespace
}  // namespace radidode
