#include "playtest/layout_faults.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/scene.h"

namespace radidode {
namespace {

/// Anti-aliasing and rounding: a touch of a pixel of the design screen is no fault.
constexpr double kSlack = 1.5;
/// The part of a line's height that is the font's gap between lines, not ink.
constexpr double kLineGap = 0.2;

Rect box_of(const ShownText& text) {
  return Rect::around(text.centre, text.size * Vec2(1, 1 - kLineGap));
}

std::string shown(const Rect& area) {
  return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", area.left, area.top, area.right,
                     area.bottom);
}

class Judge {
 public:
  Judge(Vec2 window, bool scrolls_sideways)
      : window_(window),
        sideways_free_(scrolls_sideways),
        slack_(kSlack *
               std::max(1.0, std::min(window.x / kDesignSize.x, window.y / kDesignSize.y))) {}

  bool overlap(const Rect& a, const Rect& b) const {
    const Rect x = a.grown(-slack_);
    const Rect y = b.grown(-slack_);
    return x.left < y.right && y.left < x.right && x.top < y.bottom && y.top < x.bottom;
  }

  bool holds(const Rect& outer, const Rect& inner) const {
    const Rect room = outer.grown(slack_);
    return inner.left >= room.left && inner.right <= room.right && inner.top >= room.top &&
           inner.bottom <= room.bottom;
  }

  bool inside_window(const Rect& area) const {
    const Rect room = Rect::at({}, window_).grown(slack_);
    const bool across = sideways_free_ || (area.left >= room.left && area.right <= room.right);
    return across && area.top >= room.top && area.bottom <= room.bottom;
  }

 private:
  Vec2 window_;
  bool sideways_free_;
  double slack_;
};

/// What one frame shows above its topmost cover, and the faults found in it so far.
struct Survey {
  const Judge& judge;
  std::vector<const ShownText*> texts;
  std::vector<Rect> buttons;
  std::vector<Rect> boxes;
  std::vector<Fault> faults;

  void add(std::string what, std::vector<Rect> areas) {
    faults.push_back({std::move(what), std::move(areas)});
  }

  /// Over a button or a box, a text lies wholly on it or off it.
  void judge_text_on(const Rect& box, const std::string& words, const std::vector<Rect>& under,
                     std::string_view kind) {
    for (const Rect& area : under) {
      if (!judge.overlap(box, area) || judge.holds(area, box)) continue;
      add(fmt::format("text \"{}\" lies partly on the {} {}", words, kind, shown(area)),
          {box, area});
    }
  }

  void judge_texts() {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string& words = texts[i]->text;
      const Rect box = box_of(*texts[i]);
      if (!judge.inside_window(box)) {
        add(fmt::format("text \"{}\" {} leaves the window", words, shown(box)), {box});
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const Rect other = box_of(*texts[j]);
        if (judge.overlap(box, other)) {
          add(fmt::format("texts \"{}\" and \"{}\" overlap", words, texts[j]->text), {box, other});
        }
      }
      judge_text_on(box, words, buttons, "button");
      judge_text_on(box, words, boxes, "box");
    }
  }

  /// Each lies inside the window, clear of the rest of its kind and of all of `others`.
  void judge_areas(const std::vector<Rect>& areas, std::string_view kind, std::string_view kinds,
                   const std::vector<Rect>& others, std::string_view other_kind) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
      if (!judge.inside_window(areas[i])) {
        add(fmt::format("{} {} leaves the window", kind, shown(areas[i])), {areas[i]});
      }
      for (const Rect& other : others) {
        if (!judge.overlap(areas[i], other)) continue;
        add(fmt::format("{} {} and {} {} overlap", kind, shown(areas[i]), other_kind, shown(other)),
            {areas[i], other});
      }
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!judge.overlap(areas[i], areas[j])) continue;
        add(fmt::format("{} {} and {} overlap", kinds, shown(areas[i]), shown(areas[j])),
            {areas[i], areas[j]});
      }
    }
  }
};

std::vector<Rect> above(const std::vector<MarkedArea>& marks, int top) {
  std::vector<Rect> areas;
  for (const MarkedArea& mark : marks) {
    if (mark.layer >= top) areas.push_back(mark.area);
  }
  return areas;
}

}  // namespace

std::vector<Fault> layout_faults(const Picture& picture, Vec2 window, bool scrolls_sideways) {
  const Judge judge(window, scrolls_sideways);
  // What lies under the topmost cover is dimmed and out of reach, and not judged.
  const int top = picture.covers;
  Survey survey{.judge = judge,
                .buttons = above(picture.pressables, top),
                .boxes = above(picture.readables, top)};
  for (const ShownText& text : picture.texts) {
    if (text.layer >= top) survey.texts.push_back(&text);
  }
  survey.judge_texts();
  survey.judge_areas(survey.boxes, "box", "boxes", survey.buttons, "button");
  survey.judge_areas(survey.buttons, "button", "buttons", {}, "");
  return std::move(survey.faults);
}

}  // namespace radidode
