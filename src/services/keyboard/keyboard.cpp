/*
 * Edits one name, from the on-screen keys or from typed text. Both routes work on the buffer
 * `my_string`: character keys come in through `type_character`, special keys through `strike`, and
 * typed text through `key_events`. Drawing copies the buffer to the name's owner, or closes the
 * keyboard once the name is done. Closing copies it a last time and removes the character keys.
 */
#include "services/keyboard/keyboard.h"

#include <algorithm>

#include "art/keyboard.h"
#include "core/game.h"
#include "core/records.h"
#include "core/ui/button.h"
#include "creatures/deze.h"
#include "engine/utf8.h"
#include "services/keyboard/key.h"
#include "services/keyboard/key_cap.h"

namespace radidode {
namespace {

constexpr int kHintDelay = 7;
constexpr int kDeleteDelay = 40;
constexpr int kDeleteRepeat = 10;

bool is_control(char32_t character) {
  return character < U' ' || (character >= 0x7f && character <= 0x9f);
}

/// The end of a long text, where the typing is.
std::string visible_end(std::string_view text) {
  constexpr std::size_t kMostShown = 60;
  // Counts characters and not bytes, so the cut can't split a UTF-8 sequence. Of 63 characters,
  // three go from the front and an ellipsis stands in for them.
  std::size_t length = character_count(text);
  const std::string ellipsis = length > kMostShown ? "…" : "";
  for (; length > kMostShown; --length) take_character(text);
  return ellipsis + std::string(text);
}

}  // namespace

bool Keyboard::is_held_long() const { return holdTimer >= kHintDelay; }

void Keyboard::type_character(std::string_view character) {
  append(character);
  // A capital lasts for one stroke. On the symbol pages the same flag chooses the page, so there
  // it has to outlast the stroke.
  if (!altLock) capsLock = false;
  click();
}

void Keyboard::create() {
  // Decided once, so that a later change of `playerNameChosen` can't turn the keyboard to another
  // name half way.
  names_player_ = !state().playerNameChosen;
  if (Deze* selected = world().find<Deze>([](const Deze& each) { return each.sss; })) {
    creature_ = *selected;
  }
  const std::string* name = edited_name();
  if (name == nullptr) return destroy();
  my_string = *name;
  for (std::size_t place = 0; place < kKeyFaces.size(); ++place)
    world().spawn<key>({}, *this, place);
}

void Keyboard::destroyed() {
  // The creature may be gone by now, hence the test. A player's name left empty keeps
  // `playerNameChosen` false, so the next keyboard asks for it again.
  if (std::string* name = edited_name()) *name = my_string;
  state().playerNameChosen = !state().playerName.empty();
  world().destroy_all<key>();
}

// Counts a hold anywhere, not one on a given key: a finger that slides on after seven frames gets
// the next key's bubble at once.
void Keyboard::begin_step() { holdTimer = any_button_held(input()) ? holdTimer + 1 : 0; }

void Keyboard::key_events() {
  if (input().any_key_pressed()) click();
  std::size_t typed_from = my_string.size();
  for (std::string_view rest = input().typed(); !rest.empty();) {
    const std::string_view before = rest;
    const char32_t character = take_character(rest);
    if (character == U'\b') remove_last_character(my_string);
    // `before` and `rest` differ by the character just taken, so the difference of their sizes is
    // its length in bytes.
    if (!is_control(character)) append(before.substr(0, before.size() - rest.size()));
    // A backspace can reach into older text, and the mark has to follow it. With "Bo" and then a
    // backspace and "#", the mark drops from 2 to 1, which is where the "#" lands.
    typed_from = std::min(typed_from, my_string.size());
  }
  // Shift and 3 mean "3" where they type a "#". Elsewhere they type a letter of their own, and a
  // "#" typed before is the player's.
  if (input().held(Key::shift) && input().pressed(Key::digit3)) {
    if (const std::size_t hash = my_string.find('#', typed_from); hash != std::string::npos) {
      my_string[hash] = '3';
    }
  }
}

void Keyboard::step() {
  // A press between the keys is the keyboard's too, so it may slide on to a key.
  claim_backdrop(*this, layout().area());
  // Cleared each step, so a key that the pointer has left comes up again. `repeat_delete` reads
  // the result and must run after the loop.
  pressed_.reset();
  for (const SpecialKey special : kSpecialKeys) {
    const KeyTouch touch = touch_of_key(*this, layout().box_of(special));
    if (touch.pressed) pressed_ = special;
    if (touch.struck) strike(special);
  }
  repeat_delete();
}

void Keyboard::draw_gui(DrawList& out) {
  std::string* name = edited_name();
  if (name == nullptr || is_done()) return destroy();
  *name = my_string;
  for (const SpecialKey special : kSpecialKeys) draw_special_key(out, special);
  draw_name_line(out);
}

std::string* Keyboard::edited_name() const {
  if (names_player_) return &state().playerName;
  return creature_ ? &creature_->name : nullptr;
}

void Keyboard::strike(SpecialKey special) {
  click();
  switch (special) {
    case SpecialKey::caps:
      capsLock = !capsLock;
      return;
    case SpecialKey::page:
      // The flag below means something else on each side of the turn; left set, a pending capital
      // would open the second symbol page.
      altLock = !altLock;
      capsLock = false;
      return;
    case SpecialKey::space:
      return append(" ");
    case SpecialKey::enter:
      if (!my_string.empty()) destroy();
      return;
    case SpecialKey::erase:
      remove_last_character(my_string);
      if (my_string.empty()) capsLock = true;
      return;
  }
}

void Keyboard::repeat_delete() {
  if (pressed_ != SpecialKey::erase) {
    delete_holdTimer = 0;
    return;
  }
  // The first repeat comes on frame 41 of the hold. The timer then falls back to 31, so the next
  // ones follow every 10 frames. Letting go over the key erases once more, through `step`.
  if (++delete_holdTimer > kDeleteDelay) {
    delete_holdTimer -= kDeleteRepeat;
    strike(SpecialKey::erase);
  }
  if (my_string.empty()) capsLock = true;
}

void Keyboard::append(std::string_view character) {
  // A full name drops the character silently. The limit holds because callers pass one character
  // at a time.
  if (character_count(my_string) < kLongestTypedName) my_string += character;
}

/// Every stroke is heard, even while the last one still sounds.
void Keyboard::click() const { game().host.audio().play_sound("snd_type"); }

bool Keyboard::is_done() const {
  const bool panel_closed = !names_player_ && !state().vsout;
  // An input method may take Enter to end what it composes.
  const bool entered = input().pressed(Key::enter) && input().composing().empty();
  // An empty name is not done, whether by Enter or by `vsout` turning false.
  return !my_string.empty() && (entered || panel_closed);
}

void Keyboard::draw_special_key(DrawList& out, SpecialKey special) const {
  const Rect box = layout().box_of(special);
  bool down = pressed_ == special;
  // An exclusive or: the key stays down while capitals are on, and pressing it then shows it up,
  // as the stroke will leave it. On the symbol pages it is drawn up.
  if (special == SpecialKey::caps) down = !altLock && down != capsLock;
  draw_key_cap(out, special == SpecialKey::space ? spr_keyspace : spr_keywide, box, down);

  const auto label = [&](std::string_view text) {
    draw_key_label(out, text, box.centre(), layout().scale());
  };
  switch (special) {
    case SpecialKey::caps:
      // Names the page that a stroke would bring, not the present one.
      if (altLock) return label(capsLock ? "?123" : "=\\<");
      return out.stretched({.sprite = spr_capslock_icon, .frame = capsLock ? 1.0 : 0.0}, box);
    case SpecialKey::page:
      return label(altLock ? "ABC" : "?123");
    case SpecialKey::space:
      return;
    case SpecialKey::enter:
      return out.stretched({spr_newline_icon}, box);
    case SpecialKey::erase:
      return out.stretched({spr_delete_icon}, box);
  }
}

void Keyboard::draw_name_line(DrawList& out) const {
  constexpr Font font7{34};
  constexpr double kGap = 16;
  const double margin = 14 * state().capped_gui_scale();
  // What an input method composes shows where it will be typed, underlined until it is.
  const std::string line = (names_player_ ? "Your name: " : "Vazud's name: ") +
                           visible_end(my_string + input().composing());
  const TextStyle style{.font = font7,
                        .scale = state().capped_gui_scale(),
                        .valign = VAlign::middle,
                        .max_width = state().gui_width - 4 * margin,
                        .plain = true};
  const Vec2 size = out.measure(line, style) + Vec2(2 * margin, margin);
  const Rect box = Rect::at({layout().left() + margin, layout().top() - kGap - size.y}, size);
  out.rounded_rectangle(box, margin, {kBlack, 0.6});
  out.text(line, {box.left + margin, box.centre().y}, style);
  out.take_typing(box);
  underline_composing(
      out, line, style,
      {box.left + margin, box.top + margin / 2, box.right - margin, box.bottom - margin / 2});
}

void Keyboard::underline_composing(DrawList& out, std::string_view line, const TextStyle& style,
                                   const Rect& text_box) const {
  const std::string_view composing = input().composing();
  // The composed text ends the line unless `visible_end` has cut into it. If it is longer than the
  // whole line, the subtraction below would wrap around.
  if (composing.empty() || composing.size() > line.size()) return;
  TextStyle unshrunk = style;
  unshrunk.max_width = 0;
  // Both widths are measured without the limit, since the typed part alone might fit and not
  // shrink. A line of 500 squeezed into 400 gives 0.8, so typed text 300 wide ends at 240.
  const double shrinking = text_box.width() / out.measure(line, unshrunk).x;
  const double typed_width =
      out.measure(line.substr(0, line.size() - composing.size()), unshrunk).x;
  out.line({text_box.left + typed_width * shrinking, text_box.bottom},
           {text_box.right, text_box.bottom}, kWhite, 2 * state().capped_gui_scale());
}

}  // namespace radidode
