#pragma once

namespace radidode {

struct NamedShader {
  const char* shader;
  const char* shadername;  ///< As shown on screen.
};

}  // namespace radidode
