/*
 * Draws a creature as a pile of square sprites placed relative to its foot. A Look picks the
 * sprites by index, LayerStack works out where each one goes, and draw_look fixes the order in
 * which they cover each other. Every layer passes through place, which skips empty slots, cuts off
 * what is under water and applies the scale last.
 */
#include "creatures/look.h"

#include "art/clothes.h"
#include "art/creatures.h"

namespace radidode {
namespace {

// Indexed by form, so the order must follow that enum's values.
constexpr std::array kBodies{spr_body_neutral, spr_body_dark, spr_body_hero};
// Indexed by the Eyes enum: a new entry there needs its sprite at the same position here.
constexpr std::array s_Eyes{spr_eyes_0, spr_eyes_1, spr_eyes_2, spr_eyes_3, spr_eyes_4, spr_eyes_5,
                            spr_eyes_6, spr_eyes_7, spr_eyes_8, spr_eyes_9, spr_eyes_10};
constexpr std::array s_Face{kNoSprite, spr_mouth_tongue, spr_mouth_open};
constexpr std::array v_hat{kNoSprite,       spr_hat_basic1, spr_hat_basic2, spr_hat_heisen,
                           spr_hat_navy,    spr_hat_army,   spr_hat_top,    spr_hat_construction,
                           spr_hat_medical, spr_hat_santa};
constexpr std::array v_mask{kNoSprite,        spr_mask_bowtie, spr_mask_sunglasses,
                            spr_mask_pumpkin, spr_mask_spooky, spr_mask_medical,
                            spr_mask_beard};

/// A square layer: its side, and how far its bottom edge is above the foot.
struct Layer {
  double side;
  double bottom;
};

// Five percent larger than the body and drawn before it, so that a rim remains visible around it.
constexpr Layer kOutline{134.4, 0};
constexpr Layer kBody{128, 0};
constexpr Layer kEyes{96, 0};
// A negative bottom reaches below the foot, here by 72.
constexpr Layer kCryingEyes{256, -72};
constexpr Layer kMouth{128, -48};
constexpr Layer kMask{98, -13.5};
constexpr Layer kHat{80, 32};

constexpr double kHeroExtraHeight = 16;
constexpr double kGlance = 8;      ///< How far the face moves to the side it looks to.
constexpr double kChinUp = 8;      ///< A swimmer keeps its face out of the water,
constexpr double kWaterline = 14;  ///< which hides this much of its body.

class LayerStack {
 public:
  // The look and the draw list are held by reference and must outlive the stack.
  LayerStack(DrawList& out, const Look& look, Vec2 foot, Vec2 scale)
      : out_(out), look_(look), foot_(foot), scale_(scale) {}

  void wings() const {
    constexpr double kSmallestShown = 0.5;
    constexpr Vec2 kSpan{256, 160};
    constexpr double kRootHeight = 52;
    if (look_.wing_size <= kSmallestShown) return;
    const bool at_rest = look_.wings == kWingsAtRest;
    const Sprite s_Wings = look_.form == Form::dark
                               ? (at_rest ? spr_wings_dark_rest : spr_wings_dark_flap)
                               : (at_rest ? spr_wings_rest : spr_wings_flap);
    place(s_Wings, Rect::around({0, -kRootHeight - extra_height()}, kSpan * look_.wing_size));
  }

  void body() const {
    const Sprite sprite = look_up(kBodies, look_.form, kBodies[0]);
    // Channels run to 255, so {1, 1, 1} is almost black and the rim is a darker shade of the
    // body's colour.
    place(sprite, area_of(kOutline, {}, look_.facing), blend({1, 1, 1}, look_.color, 0.5));
    place(sprite, area_of(kBody, {}, look_.facing), look_.color);
  }

  void face() const {
    const Vec2 at{glance(), head_rise()};
    const Layer eyes = look_.eyes == kEyesCrying ? kCryingEyes : kEyes;
    place(look_up(s_Eyes, look_.eyes, s_Eyes[0]), area_of(eyes, at, look_.facing), kBlack);
    place(look_up(s_Face, look_.mouth, kNoSprite), area_of(kMouth, at, look_.facing));
    // No facing is passed, so a mask shifts with the glance but is not mirrored as the eyes and
    // mouth are.
    place(look_up(v_mask, look_.mask, kNoSprite), area_of(kMask, at));
  }

  void hat() const { place(look_up(v_hat, look_.hat, kNoSprite), area_of(kHat, {0, head_rise()})); }

 private:
  double extra_height() const { return look_.form == Form::hero ? kHeroExtraHeight : 0; }
  double head_rise() const { return extra_height() + (look_.swimming ? kChinUp : 0); }
  double glance() const {
    if (look_.direction == FaceDirection::dirRight) return kGlance;
    return look_.direction == FaceDirection::dirLeft ? -kGlance : 0;
  }

  /// `shift` is to the right and up; a `side` of -1 mirrors the layer.
  static Rect area_of(Layer layer, Vec2 shift, int side = 1) {
    // With side -1 the half width is negative, which swaps left and right and so flips the
    // picture.
    const double half = side * layer.side / 2;
    // Heights count upward but the screen's y grows downward, hence the minus signs. The hat's
    // bottom of 32 becomes y -32, and its top -112.
    const double bottom = -layer.bottom - shift.y;
    return {shift.x - half, bottom - layer.side, shift.x + half, bottom};
  }

  void place(Sprite sprite, Rect area, Color color = kWhite) const {
    if (sprite == kNoSprite) return;
    Texture texture{.sprite = sprite, .frame = look_.frame, .paint = {color, look_.alpha}};
    if (look_.swimming) {
      area = area.moved({0, kWaterline});
      const double dry_bottom = std::min(area.bottom, 0.0);
      // A body from -128 to 0 sinks to -114 to 14, and 114 / 128 of its picture stays dry. This
      // must be worked out before the area's bottom is cut, because height() depends on it.
      texture.part.bottom = (dry_bottom - area.top) / area.height();
      area.bottom = dry_bottom;
    }
    const Vec2 corner = foot_ + area.origin() * scale_;
    out_.stretched(texture, Rect::at(corner, area.size() * scale_));
  }

  DrawList& out_;
  const Look& look_;
  Vec2 foot_;
  Vec2 scale_;
};

}  // namespace

void draw_look(DrawList& out, const Look& look, Vec2 foot, Vec2 scale) {
  const LayerStack stack(out, look, foot, scale);
  // Seen from behind, the wings lie over the body and hat instead of under them, and there is no
  // face.
  const bool from_behind = look.direction == FaceDirection::dirBack;
  if (!from_behind) stack.wings();
  stack.body();
  if (!from_behind) stack.face();
  stack.hat();
  if (from_behind) stack.wings();
}

}  // namespace radidode
