#include "playtest/layout_faults.h"

#include <algorithm>
#include <span>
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
/// Less opaque than this, a text is a watermark and a picture does not hide what lies beneath.
constexpr double kSolid = 0.5;

Rect box_of(const ShownText& text) {
  return Rect::around(text.centre, text.size * Vec2(1, 1 - kLineGap));
}

double line_height(const ShownText& text) {
  return text.size.y * (1 - kLineGap) / std::max(1, text.lines);
}

/// A picture, or a filled shape, drawn in the window's own layer.
struct Drawn {
  Rect area;
  std::size_t first_vertex = 0;
  std::size_t end_vertex = 0;
  bool textured = false;  ///< A picture, not a plain shape.
};

bool touch(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Rect joined(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Vec2 window_point(const Vertex& vertex, Vec2 window) {
  const double w = vertex.clip[3] == 0 ? 1 : vertex.clip[3];
  return {(vertex.clip[0] / w + 1) / 2 * window.x, (1 - vertex.clip[1] / w) / 2 * window.y};
}

/// The solid quads drawn straight into the window over the scene and its topmost cover, glyphs
/// aside.
std::vector<Drawn> screen_layer(const Picture& picture, Vec2 window) {
  constexpr int kCorners = 4;
  std::vector<Drawn> drawn;
  for (const Batch& batch : picture.batches) {
    if (batch.destination) continue;
    const std::size_t end = batch.first_vertex + batch.vertex_count;
    const std::size_t shown_from = std::max(picture.screen_layer_from, picture.top_cover_from);
    for (std::size_t i = std::max(batch.first_vertex, shown_from); i + kCorners <= end;
         i += kCorners) {
      const std::span<const Vertex> quad(&picture.vertices[i], kCorners);
      if (quad[0].edge != 0) continue;
      Rect area = Rect::around(window_point(quad[0], window), {});
      std::uint8_t alpha = 0;
      for (const Vertex& corner : quad) {
        area = joined(area, Rect::around(window_point(corner, window), {}));
        alpha = std::max(alpha, corner.color[3]);
      }
      if (alpha < kSolid * 255) continue;
      // A shape samples one white texel of its page at all four corners.
      const bool textured = batch.source.has_value() || quad[0].uv != quad[2].uv;
      // A rounded panel is drawn as strips, one after another.
      if (!textured && !drawn.empty() && !drawn.back().textured && drawn.back().end_vertex == i &&
          touch(drawn.back().area, area)) {
        drawn.back().area = joined(drawn.back().area, area);
        drawn.back().end_vertex = i + kCorners;
        continue;
      }
      drawn.push_back({area, i, i + kCorners, textured});
    }
  }
  return drawn;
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

  double slack() const { return slack_; }
  Vec2 window() const { return window_; }

  bool crosses_edge(const Rect& area) const {
    return overlap(area, Rect::at({}, window_)) && !inside_window(area);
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
  const Minimums& least;
  std::vector<const ShownText*> texts;
  std::vector<Rect> buttons;
  std::vector<Rect> boxes;
  std::vector<Drawn> drawn;
  std::size_t screen_layer_from = 0;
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
      judge_size(*texts[i], box);
      judge_cover(*texts[i], box);
    }
  }

  void judge_size(const ShownText& text, const Rect& box) {
    const double height = line_height(text);
    if (height >= least.text_height) return;
    add(fmt::format("text \"{}\" is {:.1f} pixels high", text.text, height), {box});
  }

  /// Over a text of the window's layer nothing solid is drawn later, and a plain panel drawn
  /// over its background holds it whole. Pictures beneath are left out: a board is built of
  /// tiles, which its words cross.
  void judge_cover(const ShownText& text, const Rect& box) {
    if (text.end_vertex <= screen_layer_from) return;
    std::size_t background_end = 0;
    for (const Drawn& shape : drawn) {
      if (shape.end_vertex < text.end_vertex && judge.holds(shape.area, box)) {
        background_end = shape.end_vertex;
      }
    }
    const Rect whole_window = Rect::at({}, judge.window());
    for (const Drawn& shape : drawn) {
      if (!judge.overlap(box, shape.area)) continue;
      if (shape.first_vertex >= text.end_vertex) {
        add(fmt::format("a picture {} lies over text \"{}\"", shown(shape.area), text.text),
            {box, shape.area});
      } else if (!shape.textured && shape.first_vertex >= background_end &&
                 !judge.holds(shape.area, box) && !judge.holds(shape.area, whole_window)) {
        add(fmt::format("text \"{}\" lies partly on the panel {}", text.text, shown(shape.area)),
            {box, shape.area});
      }
    }
  }

  /// What shows of each target in the window.
  void judge_targets(const std::vector<Rect>& targets, Vec2 window) {
    for (const Rect& target : targets) {
      const Rect seen{std::max(target.left, 0.0), std::max(target.top, 0.0),
                      std::min(target.right, window.x), std::min(target.bottom, window.y)};
      if (seen.width() <= 0 || seen.height() <= 0) continue;
      const double side = std::min(seen.width(), seen.height());
      if (side + judge.slack() >= least.target_side) continue;
      add(fmt::format("target {} is {:.0f} pixels across", shown(seen), side), {seen});
    }
  }

  void judge_pictures() {
    for (const Drawn& shape : drawn) {
      if (!shape.textured || !judge.crosses_edge(shape.area)) continue;
      add(fmt::format("picture {} is cut by the window's edge", shown(shape.area)), {shape.area});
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

std::vector<Fault> layout_faults(const Picture& picture, Vec2 window, const Judging& judging) {
  const Judge judge(window, judging.scrolls_sideways);
  // What lies under the topmost cover is dimmed and out of reach, and not judged.
  const int top = picture.covers;
  Survey survey{.judge = judge,
                .least = judging.least,
                .buttons = above(picture.pressables, top),
                .boxes = above(picture.readables, top),
                .drawn = screen_layer(picture, window),
                .screen_layer_from = picture.screen_layer_from};
  for (const ShownText& text : picture.texts) {
    if (text.layer >= top && text.opacity >= kSolid) survey.texts.push_back(&text);
  }
  survey.judge_texts();
  survey.judge_targets(judging.targets, window);
  survey.judge_pictures();
  survey.judge_areas(survey.boxes, "box", "boxes", survey.buttons, "button");
  survey.judge_areas(survey.buttons, "button", "buttons", {}, "");
  return std::move(survey.faults);
}

}  // namespace radidode
