#pragma once

// The clock and the score: one pair lies on the flat view, the other stands on the scoreboard.

#include "minigames/frame/arcade_piece.h"
#include "minigames/rock_paper_scissors/booth_entity.h"

namespace radidode {

class MiniGame1_Time : public BoothEntity, public ArcadePiece {
  void draw(DrawList& out) override;
};

class MiniGame1_Score : public BoothEntity {
  void draw(DrawList& out) override;
};

/// Stands just in front of where it is put, so that it is drawn over the board.
class BoardReadout : public BoothEntity, public ArcadePiece {
  void create() override { y += 2; }
};

class MiniGame1_D3D_Time : public BoardReadout {
  void draw(DrawList& out) override;
};

class MiniGame1_D3D_Score : public BoardReadout {
  void draw(DrawList& out) override;
};

}  // namespace radidode
