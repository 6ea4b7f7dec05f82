/*
 * Shows short messages in the centre of the scene. The popup function reuses the message on show
 * or spawns one, so lines that come close together share one text and one timer.
 */
#include "minigames/slice/popup.h"

#include "core/game.h"
#include "core/ui/style.h"
#include "minigames/slice/depths.h"

namespace radidode {
namespace {

constexpr int kShownFrames = 45;
constexpr double kFadeFrames = 15;

}  // namespace

void Message::create() { depth = slice::kMessageDepth; }

void Message::add_line(std::string_view line) {
  if (!str.empty()) str += '#';
  str += line;
  // Starts the time again, so a new line also brings a fading text back to full.
  set_timer(Timer::expire, kShownFrames);
}

void Message::draw(DrawList& out) {
  // Full until 15 frames are left, then down evenly: 5 left give a third.
  const double opacity = std::min(frames_left(Timer::expire) / kFadeFrames, 1.0);
  const TextStyle style{
      .font = font_stats, .scale = 1.5, .paint = {kWhite, opacity}, .outline = kInk};
  out.text(str, position(), style.centred());
}

void popup(World& world, std::string_view text) {
  auto* message = world.first<Message>();
  if (message == nullptr) message = &world.spawn<Message>(kDesignSize / 2.0);
  message->add_line(text);
}

}  // namespace radidode
