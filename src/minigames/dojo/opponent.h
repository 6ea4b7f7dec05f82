#pragma once

#include "minigames/dojo/fighter.h"

namespace radidode {

/// Level and round count from 1.
struct Bout {
  DojoChallenge challenge = DojoChallenge::tournament;
  int level = 1;
  int round = 1;
};

/// Draws the points, the form and the colour of that bout's opponent.
void make_up_opponent(VazudRecord& opponent, const Bout& bout, Random& random);

/// The opponent: made up for its round, it picks its moves by chance.
class dojoVazud_B : public Fighter {
 public:
  explicit dojoVazud_B(int round) : Fighter(Corner::opponent), round_(round) {}

 private:
  void create() override;
  FightMove choose_move() override;

  int round_;
};

}  // namespace radidode
