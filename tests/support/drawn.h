#pragma once

#include <vector>

#include "engine/atlas.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "playtest/driver.h"

// Reads a finished frame as a player sees it.

namespace radidode {

/// Every place where the frame shows that frame of the sprite, in window pixels; each box is
/// what the picture covers, without its empty margins.
std::vector<Rect> where_drawn(const Picture& picture, Vec2 window, const Atlas& atlas,
                              Sprite sprite, int frame = 0);

/// Where the last frame shows that frame of the sprite, drawn last; an empty box at the window's
/// corner when it shows nowhere.
Rect where_drawn(Driver& play, Sprite sprite, int frame = 0);

/// The plain shapes drawn in the window's own layer, each as the box around it in window pixels;
/// a rounded panel, drawn in strips, is one. Faint ones are left out.
std::vector<Rect> plain_shapes(const Picture& picture, Vec2 window);

/// From the top of a line's capitals to the bottom of its tails, in window pixels.
double line_height(const ShownText& text);

/// The lowest line of every text over the topmost cover, and the text that has it.
struct LowestLine {
  double height = 0;
  std::string text;
};
LowestLine lowest_line(const Picture& picture);

}  // namespace radidode
