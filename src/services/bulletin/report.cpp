/*
 * Draws a creature's record as one long column on the right half of the window. A Sheet keeps the
 * pen: each part writes at the current height and moves it down, so the order of calls is the
 * order on the page. The scroll shifts only where things are drawn, and the full height goes back
 * to the caller to limit the dragging.
 */
#include "services/bulletin/report.h"

#include <fmt/core.h>

#include "art/bulletin.h"
#include "core/ui/style.h"
#include "engine/host.h"
#include "services/bulletin/vacancies.h"

namespace radidode {
namespace {

constexpr std::array<std::string_view, 3> kForms{"Neutral", "Reject", "Praised"};
// clang-format off
constexpr std::array<std::string_view, 12> kEvolutions{
    "Child", "Endurance", "Speed", "Swim", "Strength", "Jump",
    "Speed / Swim", "Speed / Jump", "Speed / Strength",
    "Swim / Jump", "Swim / Strength", "Strength / Fly",
};
// clang-format on
constexpr std::array<std::string_view, 7> kGrades{"F", "D", "C", "B", "A", "S", "SS"};
constexpr std::array kGradedAbilities{kRun, kSwim, kFly, kPower, kStamina};
/// By course; each has a frame for each level.
constexpr std::array kRaceBadges{spr_badge_speed, spr_badge_swim, spr_badge_fly, spr_badge_power};

constexpr Color kHeading = Color::hex(0xffc83d);

std::string_view grade_label(double grade) {
  const bool is_listed = grade >= 0 && grade < kGrades.size() && grade == std::floor(grade);
  return is_listed ? kGrades[static_cast<std::size_t>(grade)] : "??";
}

/// Counting whole seconds only.
std::string hours_text(double frames) {
  constexpr double kSecondsPerHour = 3600;
  // The fraction of a second is dropped before the division: 5400.9 seconds count as 5400 and give
  // 1.5 hours.
  return number_text(std::floor(frames / kFramesPerSecond) / kSecondsPerHour);
}

/// Writes down a column, line by line.
class Sheet {
 public:
  // The height starts at one line and not at 0, which leaves a margin above the first entry.
  Sheet(DrawList& out, const Rect& area, double scale, double scroll)
      : out_(out), area_(area), scale_(scale), scroll_(scroll), height_(kLine * scale) {}

  // Measured from the top of the column without the scroll, so it stays the same while the player
  // drags.
  double height() const { return height_; }
  void skip(double lines) { height_ += lines * kLine * scale_; }

  void write(std::string_view text, Color color = kWhite) {
    write_part(text, HAlign::left, 1, color);
    skip(1);
  }

  // Both parts are written before the pen moves, so they share a line. Each gets half of the inner
  // width, to keep a long label out of the figure.
  void write_with_figure(std::string_view text, std::string_view figure) {
    write_part(text, HAlign::left, 0.5, kWhite);
    write_part(figure, HAlign::right, 0.5, kWhite);
    skip(1);
  }

  void rule() {
    out_.line({area_.left, pen_y()}, {area_.right, pen_y()}, kWhite);
    height_ += kRuleGap * scale_;
  }

  /// Slots count from 0.
  void stick(Sprite badge, int slot, int frame, Color tint = kWhite) {
    // A slot is two lines wide, 64 at scale 1, and the badge is placed at its middle: slot 0 lies
    // 56 from the left edge and slot 1 lies 120. The pen does not move, so several badges can
    // share a row and the caller has to skip past them.
    out_.sprite(badge, {area_.left + (kMargin + (slot + 0.5) * 2 * kLine) * scale_, pen_y()},
                {.frame = static_cast<double>(frame), .scale = Vec2(scale_), .paint = tint});
  }

 private:
  static constexpr double kLine = 32;  ///< A badge is two lines wide and high.
  static constexpr double kMargin = 24;
  static constexpr double kRuleGap = 3;

  // Turns a height in the column into one on the screen; a larger scroll moves everything up.
  double pen_y() const { return height_ - scroll_; }

  void write_part(std::string_view text, HAlign side, double share_of_line, Color color) {
    const Rect inner = area_.grown(-kMargin * scale_);
    out_.text(text, {side == HAlign::left ? inner.left : inner.right, pen_y()},
              {.font = font_stats,
               .scale = scale_,
               .paint = color,
               .halign = side,
               .max_width = inner.width() * share_of_line,
               .plain = true});
  }

  DrawList& out_;
  Rect area_;
  double scale_;
  double scroll_;
  double height_;
};

// Numbers for form and evolution that have no entry in their table are shown as "Unknown". Anger
// counts full thousands only, so 2999 shows as 2.
void write_particulars(Sheet& sheet, const VazudRecord& patient) {
  constexpr double kKicksPerAnger = 1000;
  sheet.write(patient.name, kHeading);
  sheet.rule();
  sheet.write(patient.lore);
  sheet.rule();
  sheet.write(fmt::format("{}, {}", look_up(kForms, patient.deze_type, "Unknown"),
                          look_up(kEvolutions, patient.deze_evl, "Unknown")));
  sheet.write(fmt::format("Job: {}", job_label(patient.job)));
  sheet.rule();
  sheet.write("Anger: " + number_text(std::floor(patient.vabuse / kKicksPerAnger)));
  sheet.write("Likeness: " + hours_text(patient.vlove));
  sheet.write("Age: " + hours_text(patient.vtime) + " Vazud years old.");
  sheet.rule();
}

void write_grades(Sheet& sheet, const VazudRecord& patient) {
  sheet.write("Grades", kHeading);
  for (const Ability& ability : kGradedAbilities) {
    sheet.write_with_figure(
        fmt::format("{}: {}", ability.label, grade_label(patient.*ability.grade)),
        number_text(patient.*ability.points));
  }
  sheet.rule();
}

void stick_race_badges(Sheet& sheet, const VazudRecord& patient) {
  for (int course = 1; course <= kRaceCourses; ++course) {
    for (int level = 1; level <= kLevels; ++level) {
      if (patient.*race_flag(course, level).won) {
        // Course and level count from 1, the tables and slots from 0. The hardest level comes
        // leftmost: with three levels, a win at level 3 goes to slot 0 with frame 2, and one at
        // level 1 to slot 2 with frame 0.
        sheet.stick(kRaceBadges[course - 1], kLevels - level, level - 1);
      }
    }
    // Skipped even when the course has no win, so that each course keeps its own row.
    sheet.skip(2);
  }
}

void stick_dojo_badges(Sheet& sheet, const VazudRecord& patient) {
  constexpr int kPerRow = 5;
  // Only the number of wins matters here, so the badges close up and do not tell which contest was
  // won.
  const auto count = std::count(patient.dojoData.begin(), patient.dojoData.end(), true);
  for (int i = 0; i < count; ++i) {
    // A new row is begun only when a badge needs it: seven wins give rows of five and two, and
    // exactly five leave no empty row behind.
    if (i > 0 && i % kPerRow == 0) sheet.skip(2);
    sheet.stick(spr_badge_races_default, i % kPerRow, 0, kGrey);
  }
  sheet.skip(3);
}

}  // namespace

// The answer covers the whole column, including what is scrolled out of view, in the same units as
// scroll.
double draw_report(const GameState& state, DrawList& out, const VazudRecord& patient,
                   double scroll) {
  const Rect area{state.gui_width / 2, 0, state.gui_width, state.gui_height};
  out.rectangle(area, {kBlack, 0.5});
  out.frame(area, kWhite, 2);

  // A low window takes the whole of it down to the badges, as the design screen does.
  Sheet sheet(out, area, std::min(1.0, state.fit_scale()), scroll);
  write_particulars(sheet, patient);
  write_grades(sheet, patient);
  sheet.write("Badges", kHeading);
  sheet.skip(1);
  stick_race_badges(sheet, patient);
  stick_dojo_badges(sheet, patient);
  sheet.rule();
  return sheet.height();
}

}  // namespace radidode
