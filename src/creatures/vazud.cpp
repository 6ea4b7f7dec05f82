/*
 * Sets up a new creature and holds small helpers for its face, speech and sparks.
 */
#include "creatures/vazud.h"

#include "core/game.h"
#include "creatures/bursts.h"
#include "creatures/chat_bubble.h"
#include "creatures/heredity.h"
#include "creatures/names.h"

namespace radidode {

void Vazud::take_start_values() {
  constexpr Color kSlimeGreen{0, 214, 0};
  constexpr double kIdLimit = 9999;
  // The reset has to come first, as it would wipe the name, talents and colour set below.
  record() = {};
  choose_name();
  draw_talents(*this, random());
  // draw_talents gives points and grades but no levels, so these are set here.
  for (const Ability& ability : kAbilities) this->*ability.level = 1;
  vcolor = kSlimeGreen;
  vnumber = random().below(kIdLimit);

  sprite = spr_front_still;
  frame_speed = kFrameSpeed;
  update_screen_position();
}

void Vazud::choose_name() { name = random_creature_name(random()); }

void Vazud::array_sprites() {
  eyes_mood = kEyesPlain;
  vface = kMouthPlain;
  wings_use = kWingsAtRest;
}

void Vazud::vazud_chat(std::string_view text) {
  // Old bubbles go before the new one is made, or it would be cleared with them.
  world().destroy_all<VazudChatBubble>();
  VazudChatBubble::show(*this, text);
}

void Vazud::sc_pt1() {
  if (state().show_particles) ps = sparkle_at(screen_position(), random());
}

void Vazud::sc_pt3(double toward, Color color) {
  if (state().show_particles) ps = spray_at(screen_position(), toward, color, random());
}

}  // namespace radidode
