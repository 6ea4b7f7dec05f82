/*
 * Paints the picnic cloth at the back of the scene, and plain bars over whatever part of the view
 * lies outside the scene.
 */
#include "minigames/slice/picnic.h"

#include "art/slice.h"
#include "core/scene.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "minigames/slice/depths.h"

namespace radidode {

void Picnic::create() {
  sprite = spr_slice_picnic;
  depth = slice::kPicnicDepth;
}

void Picnic::draw_front(DrawList& out) {
  constexpr Color kBar = Color::hex(0x1c2a1f);
  const Rect& view = world().view;
  const Rect scene = Rect::at({}, kDesignSize);
  // The side bars span the scene's height alone, as the first two take the corners.
  for (const Rect& bar : {Rect{view.left, view.top, view.right, scene.top},
                          Rect{view.left, scene.bottom, view.right, view.bottom},
                          Rect{view.left, scene.top, scene.left, scene.bottom},
                          Rect{scene.right, scene.top, view.right, scene.bottom}}) {
    // Where the view ends with the scene, the bar has no width or no height.
    if (bar.width() > 0 && bar.height() > 0) out.rectangle(bar, kBar);
  }
}

}  // namespace radidode
