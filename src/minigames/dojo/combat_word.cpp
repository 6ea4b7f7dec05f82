/*
 * Shows a short word picked by chance when a fighter dodges or is hit. create() settles the word
 * and its colour once; draw() then ages it, gets its opacity from that age and ends its life. The
 * flat and the solid view share style and measured size but differ in where they anchor the word
 * and how they shift it inward.
 */
#include "minigames/dojo/combat_word.h"

#include "core/game.h"
#include "core/ui/keep_inside.h"
#include "core/ui/style.h"
#include "engine/draw_list.h"
#include "engine/random.h"

namespace radidode {
namespace {

constexpr auto kImpactWords = std::to_array<std::string_view>(
    {"Smack!", "Pow!", "Squish!", "Plop!", "Goop!", "Spprrlt!", "Grrrp!"});
constexpr auto kDodgeWords =
    std::to_array<std::string_view>({"Dodge!", "Woosh!", "Slrrp!", "Close call!", "Dodged!"});

constexpr double kOpaqueFrames = 64;
constexpr double kFaintest = 0.3;
constexpr double kTextScale = 0.9;
constexpr Vec2 kFlatOffset{99, -130.5};
constexpr Vec3 kSolidOffset{17 + 83 * d3d_Scale, 2, 65 + 66.5 * d3d_Scale};

}  // namespace

void dojo_message::create() {
  whatToSay =
      occasion_ == Occasion::dodge ? random().pick(kDodgeWords) : random().pick(kImpactWords);
  // White is in the list twice, so it has two chances in six.
  cc = random().one_of({kWhite, kWhite, kCyan, kBlue, kRed, kGreen});
  set_depth();
}

void dojo_message::draw(DrawList& out) {
  z += 1;
  // Opacity stays at 1 up to an age of 64 and then falls as 64 / z: 0.5 at 128, and just under 0.3
  // at 214, where the word destroys itself.
  const double opacity = std::min(kOpaqueFrames / z, 1.0);
  if (opacity < kFaintest) return destroy();

  const TextStyle style = TextStyle{.font = font_stats,
                                    .scale = kTextScale * (in_3d() ? d3d_Scale : 1),
                                    .paint = {cc, opacity},
                                    .outline = cc == kBlue || cc == kRed ? kWhite : kInk}
                              .centred();
  // The word keeps inside the window and off the fighters' display: there it stops and fades.
  const Rect word = Rect::around({}, out.measure(whatToSay, style));
  if (!in_3d()) {
    const Vec2 at = position() + kFlatOffset + Vec2(0, z);
    const Vec2 shift = inward_shift(game(), out, word.moved(at), Clearance::window_and_furniture);
    return out.text(whatToSay, at + shift, style);
  }
  const Vec3 anchor = position_3d() + kSolidOffset;
  const Vec2 shift = inward_shift_upright(game(), anchor, word, Clearance::window_and_furniture);
  const auto upright = out.upright_at(anchor);
  out.text(whatToSay, shift, style);
}

}  // namespace radidode
