/*
 * Makes up an opponent for a challenge, level and round, and lets it choose its moves by chance.
 * make_up_opponent() builds one record in layers: it clears the points, adds the level's training,
 * draws coat and form, and lets the challenge add points and replace coat and form. The order
 * matters, as later layers build on earlier ones or overwrite them.
 */
#include "minigames/dojo/opponent.h"

#include "minigames/contest/contestants.h"

namespace radidode {
namespace {

/// So many points for certain, and by chance up to so many more for each round.
struct Points {
  double least = 0;
  double per_round = 0;

  // At level 2 in round 3, run points are 1000 plus a draw below 500 * 3 = 1500, so between 1000
  // and 2500.
  double drawn(int round, Random& random) const { return least + random.below(per_round * round); }
};

struct Training {
  Points run;
  Points skills;  ///< Swim, power and fly, each drawn by itself.
  Points stamina;
};

constexpr std::array<Training, kLevels> kTrainingByLevel{{
    {{100, 100}, {100, 100}, {500, 250}},
    {{1000, 500}, {1000, 500}, {2000, 2000}},
    {{3000, 1000}, {3000, 1000}, {4500, 3000}},
}};

// What the challenges add to that.
constexpr Training kQuickShots{{}, {100, 100}, {100, 100}};
constexpr Training kElite{{500, 250}, {500, 250}, {500, 250}};
constexpr Training kHunks{{100, 100}, {100, 100}, {4000, 1000}};

constexpr std::array<Coat, 2> kQuickShotCoats{{
    {{0, 50}, {0, 55}, {200, 255}},
    {{0, 50}, {200, 255}, {0, 55}},
}};
constexpr Coat kAnyCoat{{0, 255}, {0, 255}, {0, 255}};

void train(VazudRecord& opponent, const Training& training, int round, Random& random) {
  opponent.vrunstat += training.run.drawn(round, random);
  for (const Ability& skill : {kSwim, kPower, kFly}) {
    opponent.*skill.points += training.skills.drawn(round, random);
  }
  opponent.vstaminastat += training.stamina.drawn(round, random);
}

void dress_for_level(VazudRecord& opponent, const Bout& bout, Random& random) {
  const TeamCoats& coats = team_coats(bout.level);
  const bool easy = bout.level == 1;
  const bool novice = easy && bout.round == 1;
  // At Easy, plain white is as likely as each of the coats on offer.
  const int on_offer = novice ? 1 : kRaceCourses;
  // Choice 0 stands for white and is on offer at level 1 only; the other numbers are one above the
  // coat's index. In the very first Easy round the choice is between white and the first coat.
  const int choice = random.whole(easy ? 0 : 1, on_offer);
  opponent.vcolor = choice == 0 ? kWhite : coats.at(choice - 1).drawn(random);
  opponent.deze_type = novice ? Form::neutral : any_form(random);
}

void prepare_for_challenge(VazudRecord& opponent, const Bout& bout, Random& random) {
  const auto become = [&](Form form, const Training& training, const Coat& coat) {
    train(opponent, training, bout.round, random);
    opponent.deze_type = form;
    opponent.vcolor = coat.drawn(random);
  };
  switch (bout.challenge) {
    case DojoChallenge::quick_shots: {
      // The factor lies between 1 and 1 + round, so it can near 4 in round 3. The level's points
      // must be there already, as zero would stay zero.
      opponent.vrunstat *= 1 + random.below(bout.round);
      // Drawn in a statement of its own, because the order in which a call's arguments are
      // evaluated isn't fixed and both draws use the same random.
      const Form form = any_form(random);
      return become(form, kQuickShots, random.pick(kQuickShotCoats));
    }
    case DojoChallenge::rejects:
      return become(Form::dark, kElite, kAnyCoat);
    case DojoChallenge::praised:
      return become(Form::hero, kElite, kAnyCoat);
    case DojoChallenge::hunks:
      return become(Form::neutral, kHunks, kAnyCoat);
    case DojoChallenge::tournament:
    case DojoChallenge::survival:
    case DojoChallenge::timed:
      return;
  }
}

}  // namespace

void make_up_opponent(VazudRecord& opponent, const Bout& bout, Random& random) {
  for (const Ability& ability : kAbilities) opponent.*ability.points = 0;
  train(opponent, kTrainingByLevel.at(bout.level - 1), bout.round, random);
  dress_for_level(opponent, bout, random);
  prepare_for_challenge(opponent, bout, random);
}

void dojoVazud_B::create() {
  Fighter::create();
  make_up_opponent(record(), {state().dojoChallenge, state().dojoLevel, round_}, random());
}

FightMove dojoVazud_B::choose_move() {
  using enum FightMove;
  // Of the seven entries one is no move, two are dodges and four are attacks.
  return random().one_of({none, dodge, dodge, attack, attack, attack, attack});
}

}  // namespace radidode
