#pragma once

#include "art/scenery.h"
#include "core/game_entity.h"

namespace radidode {

struct GroundTileKind {
  Sprite normal;
  Sprite alternate;  ///< In greys, for a tile that is given a colour.
};

inline constexpr GroundTileKind BG_WaterH{spr_bg_waterh, spr_bg_waterh2};
inline constexpr GroundTileKind BG_WaterHD{spr_bg_waterhd, spr_bg_waterhd2};
inline constexpr GroundTileKind BG_WaterD{spr_bg_waterd, spr_bg_waterd2};
inline constexpr GroundTileKind BG_WaterV{spr_bg_waterv, spr_bg_waterv2};
inline constexpr GroundTileKind BG_Dirt1{spr_bg_dirt1, spr_bg_dirt2};

/// A small picture lying on the lawn or on the water.
class GroundTile : public GameEntity {
 public:
  explicit GroundTile(const GroundTileKind& kind, Color cc = kWhite);

 private:
  void draw(DrawList& out) override;
};

}  // namespace radidode
