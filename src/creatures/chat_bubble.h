#pragma once

#include <string>
#include <string_view>

#include "core/game_entity.h"

namespace radidode {

/// A speech bubble that follows its speaker for three seconds.
class VazudChatBubble : public GameEntity {
 public:
  VazudChatBubble(GameEntity& speaker, std::string_view text)
      : whatToSay(text), idtofollow(speaker) {}

  /// In place of whatever that speaker was saying.
  static void show(GameEntity& speaker, std::string_view text);

  std::string whatToSay;

 private:
  enum class Timer { pop };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void end_step() override;
  void draw(DrawList& out) override;

  bool is_behind_another() const;
  Rect picture_box(Vec2 tail, double size, Vec2 way) const;
  Rect speaker_box(double size) const;
  void draw_at(DrawList& out, Vec2 tail, double size, Vec2 way) const;

  Handle<GameEntity> idtofollow;
};

}  // namespace radidode
