#pragma once

#include <string>

#include "core/overlay.h"
#include "engine/text_layout.h"
#include "services/keyboard/key_layout.h"

namespace radidode {

class Deze;

/// The on-screen keyboard. Spawning it is all that its caller does: it edits the player's name
/// while there is none, and else that of the creature selected at that moment.
class Keyboard : public OverlayEntity {
 public:
  Keyboard() : OverlayEntity(Overlay::keyboard) {}

  bool capsLock = false;  ///< A capital for the next letter, or the second symbol page.
  bool altLock = false;   ///< The symbol pages.

  KeyLayout layout() const { return KeyLayout(state().gui_size()); }
  bool is_held_long() const;
  void type_character(std::string_view character);

 private:
  void create() override;
  void destroyed() override;
  void begin_step() override;
  void key_events() override;
  void step() override;
  void draw_gui(DrawList& out) override;

  /// Null once its creature is gone.
  std::string* edited_name() const;
  void strike(SpecialKey special);
  void repeat_delete();
  void append(std::string_view character);
  void click() const;
  bool is_done() const;

  void draw_special_key(DrawList& out, SpecialKey special) const;
  void draw_name_line(DrawList& out) const;
  /// What an input method composes, at the end of the line.
  void underline_composing(DrawList& out, std::string_view line, const TextStyle& style,
                           const Rect& text_box) const;

  bool names_player_ = false;
  Handle<Deze> creature_;
  std::string my_string;
  int holdTimer = 0;         ///< Frames that a pointer button has been held.
  int delete_holdTimer = 0;  ///< Toward the next repeat of a held delete key.
  std::optional<SpecialKey> pressed_;
};

}  // namespace radidode
