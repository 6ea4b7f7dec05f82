#include "bench/screen.h"

namespace radidode::bench {

void Screen::show(const Picture& picture) {
  renderer_.draw(picture, kScreenSize);
  glFinish();
}

}  // namespace radidode::bench
