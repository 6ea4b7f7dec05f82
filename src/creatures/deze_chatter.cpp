// Slime talk.

#include "core/game.h"
#include "creatures/chat_bubble.h"
#include "creatures/deze.h"

namespace radidode {
namespace {

struct Exchange {
  // Question and answer share an entry, so that picking one index always gives a matching pair.
  std::string_view slimechat_question;
  std::string_view slimechat_answer;
};

constexpr std::array<Exchange, 5> kExchanges{{
    {"Squish squish?", "Squish!"},
    {"Glop a glop?", "Glop glop, blorp."},
    {"Slurrrp?", "Slurp slurp!"},
    {"Crunch munch?", "Mmm... crunch."},
    {"Slap slap splat!", "Sploosh!"},
}};

constexpr std::array<std::string_view, 6> slimechat_statement{
    "Blub!", "Squelch.", "Glip glop glup.", "Slurp...", "Squishy squish!", "Splish splat!"};

}  // namespace

// Rolled each step: on average a statement every 5000 steps and an attempt at a question every
// 1000. A sleeper starts neither.
void Deze::chatter() {
  constexpr double kStatementOdds = 5000;
  constexpr double kQuestionOdds = 1000;
  if (sprite == spr_sleep) return;
  if (random().one_in(kStatementOdds)) vazud_chat(random().pick(slimechat_statement));
  if (random().one_in(kQuestionOdds)) ask_a_neighbour();
}

void Deze::ask_a_neighbour() {
  const double earshot = 1.5 * size().x;
  // The reach must be no less than the circle's radius, as `neighbour` rules out by distance
  // before it compares shapes. At a width of 64 both are 96.
  Deze* other = neighbour(Circle{position(), earshot}, earshot);
  if (other == nullptr) return;

  const Exchange& exchange = random().pick(kExchanges);
  VazudChatBubble::show(*this, exchange.slimechat_question);
  VazudChatBubble::show(*other, exchange.slimechat_answer);
  // The two get opposite signs, so they end up facing each other. At equal x the asker counts the
  // other as on its left.
  const int side = other->x <= x ? -1 : 1;
  stop_to_talk(side);
  other->stop_to_talk(-side);
}

void Deze::stop_to_talk(int side) {
  start_action(spr_still, 0);
  vtire = 0;
  turn_to(side);
}

}  // namespace radidode
