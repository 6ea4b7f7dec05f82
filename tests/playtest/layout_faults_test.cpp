/*
 * Runs the layout checker over small drawn scenes, each built to hold one fault or none. A table
 * pairs a drawing and its touch targets with a piece of the message expected, and a single test
 * walks the table, giving each case a fresh draw list. Cases without a fault matter as much as the
 * others, as they mark where the checker must keep quiet. The order of drawing is part of each
 * case, since what comes later covers what came before.
 */
#include "playtest/layout_faults.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/test_atlas.h"

namespace radidode {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

const Atlas kAtlas = test_atlas();
constexpr Vec2 kWindow{960, 540};
constexpr Vec2 kMiddle = kWindow / 2.0;

/// 16 pixels of ink to a line at scale 1: the typeface's em is the font's 20.
void words(DrawList& out, Vec2 at, double scale = 1, double alpha = 1) {
  out.text("Hello", at, TextStyle{.scale = scale, .paint = {kWhite, alpha}}.centred());
}

/// A square picture of that side, about the point.
void picture(DrawList& out, Vec2 at, double side) {
  // The sprite is taken as 20 pixels across, so a side of 300 gives a scale of 15.
  out.sprite(kSquare, at, {.scale = Vec2(side / 20)});
}

// One row of the table. The targets are passed to the checker as they are; they are not drawn.
struct Case {
  std::string_view name;
  std::function<void(DrawList&)> draw;
  std::vector<Rect> targets;
  std::string fault;  ///< Part of the one fault expected; none when empty.
};

const Rect kButton = Rect::around(kMiddle + Vec2(0, 150), {120, 60});

// NOLINTNEXTLINE(cert-err58-cpp)
const std::vector<Case> kCases{
    {"words on their panel, and a button of a finger's size",
     [](DrawList& out) {
       picture(out, kMiddle, 300);
       words(out, kMiddle);
     },
     {kButton},
     ""},
    {"a logo drawn over words",
     [](DrawList& out) {
       words(out, kMiddle);
       // The logo spans x from 480 to 520, over the right half of the centred word.
       picture(out, kMiddle + Vec2(20, 0), 40);
     },
     {},
     "lies over text \"Hello\""},
    {"words across the edge of the panel beneath them",
     [](DrawList& out) {
       out.rounded_rectangle(Rect::around(kMiddle, {200, 100}), 16, kBlack);
       // The panel ends at x = 580, exactly where the word is centred, so half of it hangs
       // outside.
       words(out, kMiddle + Vec2(100, 0));
     },
     {},
     "lies partly on the panel"},
    {"words near the rounded corner of their panel",
     [](DrawList& out) {
       out.rounded_rectangle(Rect::around(kMiddle, {200, 100}), 16, kBlack);
       // The centre lies 30 pixels from the panel's left side and 20 from its top: close to the
       // curve, yet no fault.
       words(out, kMiddle + Vec2(-70, -30));
     },
     {},
     ""},
    {"a button's label over a panel that the button hides",
     [](DrawList& out) {
       out.rectangle(Rect::around(kMiddle, {100, 100}), kBlack);
       // The button spans x from 470 to 590 and hides the panel's right edge at 530. The label is
       // centred on that hidden edge, which must not count as a panel it lies partly on.
       picture(out, kMiddle + Vec2(50, 0), 120);
       words(out, kMiddle + Vec2(50, 0));
     },
     {},
     ""},
    {"words of 4 pixels", [](DrawList& out) { words(out, kMiddle, 0.25); }, {}, "4.0 pixels high"},
    {"a panel cut by the left edge",
     [](DrawList& out) {
       // Centred on the window's left edge, so half of it is out of sight.
       picture(out, {0, 270}, 200);
     },
     {},
     "cut by the window's edge"},
    {"a target of 22 by 10",
     [](DrawList& /*out*/) {},
     {Rect::around(kMiddle, {22, 10})},
     "10 pixels across"},
    {"a target of which 20 pixels show",
     [](DrawList& /*out*/) {},
     {Rect::at({940, 200}, {100, 100})},
     "20 pixels across"},
    // Decoration and what lies out of reach are not judged.
    {"a faint watermark", [](DrawList& out) { words(out, kMiddle, 0.25, 0.3); }, {}, ""},
    {"small words under a dimmed overlay",
     [](DrawList& out) {
       words(out, kMiddle, 0.25);
       // Words of 4 pixels are a fault when bare, but not beneath this overlay, though it is not
       // opaque.
       out.rectangle(Rect::at({}, kWindow), {kBlack, 0.6});
     },
     {},
     ""},
    {"a panel cut by the edge and a logo over words, under a cover of the whole window",
     [](DrawList& out) {
       picture(out, {0, 270}, 200);
       words(out, kMiddle);
       picture(out, kMiddle + Vec2(20, 0), 40);
       // Everything drawn before the opaque cover is out of sight, so its two faults go
       // unreported; the words after it are judged against the cover.
       out.rectangle(Rect::at({}, kWindow), kBlack);
       words(out, kMiddle + Vec2(0, 100));
     },
     {},
     ""},
    {"a plain tab hanging from the top edge",
     [](DrawList& out) {
       // Starts 20 pixels above the window and shows the lower 60, which is no fault for this
       // plain shape.
       out.rounded_rectangle(Rect::at({300, -20}, {200, 80}), 12, kWhite);
     },
     {},
     ""},
    {"a name in the scene under a panel of the window",
     [](DrawList& out) {
       out.use_view(Rect::at({}, kWindow));
       words(out, kMiddle);
       // Leaves the scene for the window's own layer. The panel then hides the name as windows do,
       // and is not reported as lying over text.
       out.begin_screen_layer();
       picture(out, kMiddle, 60);
     },
     {},
     ""},
};

TEST(LayoutFaults, AreFoundInSmallPictures) {
  for (const Case& each : kCases) {
    DrawList out(kAtlas);
    out.begin_frame(Pixels(kWindow));
    // Cases start in the window's layer; one that wants the scene switches to it itself.
    out.begin_screen_layer();
    each.draw(out);
    const std::vector<Fault> faults =
        layout_faults(out.picture(), kWindow, {.targets = each.targets});
    if (each.fault.empty()) {
      EXPECT_THAT(faults, IsEmpty()) << each.name;
    } else {
      // Exactly one fault is allowed, so a second report about the same drawing fails the case
      // too.
      EXPECT_THAT(faults, ElementsAre(Field(&Fault::what, HasSubstr(each.fault)))) << each.name;
    }
  }
}

}  // namespace
}  // namespace radidode
