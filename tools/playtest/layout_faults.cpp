#include "playtest/layout_faults.h"

#include <algorithm>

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

}  // namespace

std::vector<Fault> layout_faults(const Picture& picture, Vec2 window, bool scrolls_sideways) {
  const Judge judge(window, scrolls_sideways);
  // What lies under the topmost cover is dimmed and out of reach, and not judged.
  const int top = picture.covers;
  std::vector<const ShownText*> texts;
  for (const ShownText& text : picture.texts) {
    if (text.layer >= top) texts.push_back(&text);
  }
  const auto on_top = [top](const std::vector<MarkedArea>& marks) {
    std::vector<Rect> areas;
    for (const MarkedArea& mark : marks) {
      if (mark.layer >= top) areas.push_back(mark.area);
    }
    return areas;
  };
  const std::vector<Rect> buttons = on_top(picture.pressables);
  const std::vector<Rect> boxes = on_top(picture.readables);

  std::vector<Fault> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& words = texts[i]->text;
    const Rect box = box_of(*texts[i]);
    if (!judge.inside_window(box)) {
      faults.push_back({fmt::format("text \"{}\" {} leaves the window", words, shown(box)), {box}});
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Rect other = box_of(*texts[j]);
      if (!judge.overlap(box, other)) continue;
      faults.push_back(
          {fmt::format("texts \"{}\" and \"{}\" overlap", words, texts[j]->text), {box, other}});
    }
    for (const Rect& button : buttons) {
      if (judge.overlap(box, button) && !judge.holds(button, box)) {
        faults.push_back(
            {fmt::format("text \"{}\" lies partly on the button {}", words, shown(button)),
             {box, button}});
      }
    }
    for (const Rect& words_box : boxes) {
      if (judge.overlap(box, words_box) && !judge.holds(words_box, box)) {
        faults.push_back(
            {fmt::format("text \"{}\" lies partly on the box {}", words, shown(words_box)),
             {box, words_box}});
      }
    }
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!judge.inside_window(boxes[i])) {
      faults.push_back({fmt::format("box {} leaves the window", shown(boxes[i])), {boxes[i]}});
    }
    for (const Rect& button : buttons) {
      if (judge.overlap(boxes[i], button)) {
        faults.push_back(
            {fmt::format("box {} and button {} overlap", shown(boxes[i]), shown(button)),
             {boxes[i], button}});
      }
    }
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (judge.overlap(boxes[i], boxes[j])) {
        faults.push_back({fmt::format("boxes {} and {} overlap", shown(boxes[i]), shown(boxes[j])),
                          {boxes[i], boxes[j]}});
      }
    }
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!judge.inside_window(buttons[i])) {
      faults.push_back(
          {fmt::format("button {} leaves the window", shown(buttons[i])), {buttons[i]}});
    }
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      if (judge.overlap(buttons[i], buttons[j])) {
        faults.push_back(
            {fmt::format("buttons {} and {} overlap", shown(buttons[i]), shown(buttons[j])),
             {buttons[i], buttons[j]}});
      }
    }
  }
  return faults;
}

}  // namespace radidode
