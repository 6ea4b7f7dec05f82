/*
 * Gives the visitors their shared life: a profile sets name, looks and abilities at creation, and
 * each step then handles double taps, movement and chatter. Whether a visitor is due is asked only
 * at creation, so one who was admitted does not leave when the hour passes.
 */
#include "services/npcs/visitor.h"

#include "core/game.h"
#include "garden/plots.h"

namespace radidode {
namespace {

/// First one of the groups of sixteen, then a line of it: a short last group is heard more often.
std::string_view pick_line(Random& random, Lines lines) {
  constexpr int kGroup = 16;
  // The list must hold at least one line. With 20 lines the groups are 0 to 15 and 16 to 19, so a
  // line of the first has a chance of 1 in 32 and one of the second 1 in 8.
  const int last = static_cast<int>(lines.size()) - 1;
  const int first = kGroup * random.whole(0, last / kGroup);
  return lines[random.whole(first, std::min(first + kGroup - 1, last))];
}

}  // namespace

void Visitor::create() {
  take_start_values();
  // The profile comes after the start values so that it has the last word.
  take_profile();
  update_screen_position();
  if (!state().calling_all_vazud && !profile_.is_due(game().host.now().local())) destroy();
}

void Visitor::step() {
  update_screen_position();
  answer_double_tap();
  set_depth();
  vazud_brain({.move = true});
  chatter();
}

void Visitor::end_step() {
  // Returns at once, so the plots are not consulted after the garden section is gone.
  if (!world().exists<GardenSection>()) return destroy();
  keep_inside_plots(*this);
  y = std::min(y, state().garden_height);
}

void Visitor::refuse_clothes() {
  if (!profile_.refusals.empty()) vazud_chat(random().pick(profile_.refusals));
}

void Visitor::take_profile() {
  constexpr double kPoints = 55;
  constexpr double kContent = 95;
  name = profile_.name;
  hat_type = profile_.hat_type;
  mask_type = profile_.mask_type;
  deze_type = Form::dark;
  vcolor = profile_.vcolor;
  for (std::size_t i = 0; i < kAbilities.size(); ++i) {
    record().*kAbilities[i].level = profile_.levels[i];
    record().*kAbilities[i].points = kPoints;
  }
  vflystat = profile_.vflystat;
  vmood = vlove = vbelly = kContent;
  laziness = 1;
}

bool Visitor::answers_double_tap() const { return body_on_view().surrounds(game().view_pointer()); }

void Visitor::answer_double_tap() {
  if (is_double_tap_target()) open_bulletin(game(), profile_.service);
}

void Visitor::chatter() {
  constexpr double kOdds = 5000;
  // The odds are per step, so a waking visitor speaks about once in 5000 steps.
  if (sprite != spr_sleep && random().one_in(kOdds)) {
    vazud_chat(pick_line(random(), profile_.chatter));
  }
}

}  // namespace radidode
