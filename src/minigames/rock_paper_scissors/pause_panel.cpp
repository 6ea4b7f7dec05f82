/*
 * Draws the pause panel and finds the command whose line the pointer is on. Both jobs read one
 * table, kLines, and the drawing asks the hit test which line to light, so the bright line is the
 * one that would answer. The hit test works in window units, the drawing in design units.
 */
#include "minigames/rock_paper_scissors/pause_panel.h"

#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

/// Heights are those of the design screen, in either view.
struct PanelLine {
  PauseCommand command;
  std::string_view text;
  double row;
  double band_top, band_bottom;
};

constexpr std::array<PanelLine, 3> kLines{{
    {PauseCommand::toggle, "P - Unpause - P", 65, 60, 75},
    {PauseCommand::retry, "R - Retry - R", 75, 75, 85},
    {PauseCommand::leave, "L - Leave - L", 85, 85, 95},
}};

constexpr double kTitleRow = 45;
constexpr Rect kPlate{400, 38, 560, 104};

}  // namespace

std::optional<PauseCommand> pause_command_under_pointer(const GameEntity& caller) {
  const Vec2 window = caller.state().gui_size();
  // Bands scale with the window's height alone: at twice the design height, 60 to 75 becomes 120
  // to 150.
  const double scale = window.y / kDesignSize.y;
  for (const PanelLine& line : kLines) {
    if (pointer_on(caller, {-1, line.band_top * scale, window.x, line.band_bottom * scale})) {
      return line.command;
    }
  }
  return std::nullopt;
}

void draw_pause_panel(const GameEntity& caller, DrawList& out) {
  constexpr Rect kScreen{0, 0, kDesignSize.x, kDesignSize.y};
  const auto flat = out.in_view(kScreen);
  out.rectangle(kScreen, {kBlack, 0.5});
  out.rounded_rectangle(kPlate, 10, kInk);

  const double middle = kScreen.centre().x;
  TextStyle style{.font = font_timers, .scale = 0.8, .halign = HAlign::centre};
  out.text("Paused!", {middle, kTitleRow}, style);

  style.scale = 0.5;  // The rows are close together.
  const std::optional<PauseCommand> pointed_at = pause_command_under_pointer(caller);
  for (const PanelLine& line : kLines) {
    // With the pointer off the bands, pointed_at is empty, equals no command, and leaves the lines
    // dim.
    style.paint.alpha = line.command == pointed_at ? 1 : 0.5;
    out.text(line.text, {middle, line.row}, style);
  }
}

}  // namespace radidode
