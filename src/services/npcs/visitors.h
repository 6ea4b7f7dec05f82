#pragma once

#include "services/npcs/visitor.h"

namespace radidode {

/// Construct, the builder, who works from eight to six and is cross throughout.
class Vazud_NPC_Con : public Visitor {
 public:
  Vazud_NPC_Con();

 private:
  void draw(DrawList& out) override;
};

/// Jobs, the agent, who calls on Wednesdays. The more idlers he finds, the darker he turns.
class Vazud_NPC_Job : public Visitor {
 public:
  Vazud_NPC_Job();

 private:
  enum class Timer { count_jobs };

  void create() override;
  void timer_fired(TimerId timer) override;
  void step() override;
};

/// Syph, the doctor, who flies in on odd days of the month.
class Vazud_NPC_Doctor : public Visitor {
 public:
  Vazud_NPC_Doctor();
};

/// On entering the garden: those whose time it is stay for the whole visit.
void admit_visitors(Game& game);

/// The whistle's call: sets `calling_all_vazud` and brings each visitor who is not in the garden
/// to a random point of it.
void summon_visitors(Game& game);

}  // namespace radidode
