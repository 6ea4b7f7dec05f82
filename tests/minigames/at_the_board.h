#pragma once

#include "playtest/driver.h"
#include "services/bulletin/bulletin.h"

namespace radidode {

/// Opens that board and clicks its way through the texts.
inline void choose(Driver& play, BulletinMode board,
                   std::initializer_list<std::string_view> texts) {
  open_bulletin(play.game(), board);
  for (const std::string_view text : texts) {
    play.wait(Bulletin::kMenuDelay + 1);
    play.click(text);
  }
}

/// Whether the last picture holds that frame of the sprite.
inline bool draws(Driver& play, Sprite sprite, int frame) {
  const Vec2 corner = play.host().atlas()[sprite].frames.at(frame).uv.origin();
  const auto& vertices = play.game().picture().vertices;
  return std::any_of(vertices.begin(), vertices.end(), [corner](const Vertex& vertex) {
    return distance_between({vertex.uv[0], vertex.uv[1]}, corner) < 1e-6;
  });
}

}  // namespace radidode
