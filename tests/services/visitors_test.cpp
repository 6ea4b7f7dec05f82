/*
 * Checks when the garden's visitors come, what their boards open and how they react to hats,
 * crowds and straying. Most tests pin the clock through arrive, since the date and hour decide who
 * is present, and then find the visitors in the world.
 */
#include "services/npcs/visitors.h"

#include "garden/goods/item.h"
#include "services/garden_visit.h"
#include "services/npcs/lines.h"

namespace radidode {
namespace {

class Visitors : public GardenVisit {
 protected:
  std::string present() const {
    // Each name is followed by a space, so expected lists end in one, and an empty string means
    // that nobody is there.
    std::string names;
    for (const Visitor& each : play->world().all<Visitor>()) names += each.name + " ";
    return names;
  }
};

TEST_F(Visitors, KeepTheirHours) {
  // The times on either side of 8 and 18 show that the builder comes at 8 sharp and is gone at 18
  // sharp.
  const std::vector<std::pair<LocalTime, std::string>> cases{
      {{2027, 3, 30, 7, 59}, ""},
      {{2027, 3, 30, 8}, "Construct "},
      {{2027, 3, 30, 17, 59}, "Construct "},
      {{2027, 3, 30, 18}, ""},
      {{2027, 3, 10, 23}, "Jobs "},
      {{2027, 3, 31, 2}, "Jobs Syph "},
      {{2027, 4, 1, 2}, "Syph "},
  };
  for (const auto& [clock, names] : cases) {
    arrive(clock);
    EXPECT_EQ(present(), names) << clock.day << " at " << clock.hour;
  }
}

TEST_F(Visitors, TheWhistleBringsEachOnceForOneVisit) {
  arrive({2027, 3, 30, 10});
  summon_visitors(play->game());
  summon_visitors(play->game());
  play->wait(2);
  // Construct was there by its own hours, so two whistles add only Jobs and Syph, once each.
  // Entering the scene again sends those two away.
  EXPECT_EQ(present(), "Construct Jobs Syph ");
  play->enter(Scene::DezeGarden);
  EXPECT_EQ(present(), "Construct ");
}

TEST_F(Visitors, EachOpensItsOwnBoardAndACrowdOpensOne) {
  arrive({2027, 3, 31, 10});
  std::vector<BulletinMode> opened;
  for (Entity& each : play->world().all<Visitor>()) {
    play->double_tap(play->window_position(each));
    play->wait(60);
    ASSERT_NE(bulletin(), nullptr);
    opened.push_back(bulletin()->type);
    choose({"Bye!"});
    play->wait(30);
  }
  EXPECT_EQ(opened,
            (std::vector{BulletinMode::construction, BulletinMode::jobs, BulletinMode::doctor}));

  // With all visitors on one spot, the double tap hits each of them, yet only one board may open.
  for (Entity& each : play->world().all<Visitor>()) each.move_to({300, 300});
  play->double_tap(Vec2(300, 300));
  play->wait(2);
  EXPECT_EQ(play->world().count<Bulletin>(), 1);
}

TEST_F(Visitors, TheAgentPalesWithEmployment) {
  add_creature("Busy").job = Job::sailor;
  add_creature("Idle");
  arrive({2027, 3, 31, 10});
  play->wait(25);
  EXPECT_EQ(play->world().first<Vazud_NPC_Job>()->vcolor, (Color{50, 50, 50}));
}

TEST_F(Visitors, TheBuilderRefusesAHat) {
  arrive({2027, 3, 30, 10});
  Visitor& builder = *play->world().first<Visitor>();
  // A long standing action keeps the builder from walking off while the hat is carried over.
  builder.start_action(spr_front_still, 10'000);
  const Item& hat = play->world().spawn<Item>({200, 150});
  play->wait(2);
  play->hold(play->window_position(hat));
  play->glide(play->window_position(builder) - Vec2(0, 20));
  play->wait(10);
  play->release();
  play->wait(4);
  // A refused hat must stay in the garden. Which refusal is spoken is not fixed, so one of the
  // list is enough.
  EXPECT_TRUE(play->world().exists<Item>());
  EXPECT_TRUE(std::any_of(kBuilderRefusals.begin(), kBuilderRefusals.end(),
                          [this](std::string_view line) { return play->shows(line); }));
}

TEST_F(Visitors, AreBroughtBackToTheLawn) {
  arrive({2027, 3, 30, 10});
  Visitor& builder = *play->world().first<Visitor>();
  for (const Vec2 astray : {Vec2(-10, -10), Vec2(1500, 30), Vec2(300, 900)}) {
    builder.move_to(astray);
    play->wait(1);
    EXPECT_TRUE(Rect::at({}, kDesignSize).grown(2).contains(builder.position())) << astray.x;
  }
}

}  // namespace
}  // namespace radidode
