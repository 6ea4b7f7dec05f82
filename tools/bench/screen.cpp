/*
 * Draws pictures at one fixed size, to the hidden window or into an Image.
 */
#include "bench/screen.h"

namespace radidode::bench {

void Screen::show(const Picture& picture) {
  renderer_.draw(picture, kScreenSize);
  // OpenGL may return before the work is done; without this a timer would measure little more than
  // the queuing.
  glFinish();
}

Image Screen::capture(const Picture& picture) { return renderer_.capture(picture, kScreenSize); }

}  // namespace radidode::bench
