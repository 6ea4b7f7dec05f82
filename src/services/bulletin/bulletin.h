#pragma once

#include <memory>

#include "core/overlay.h"

namespace radidode {

class Board;

enum class BulletinMode { calendar, construction, jobs, race, doctor, dojo };

/// The full-screen panel of the garden's services. It draws the frame; its `Board` fills it.
class Bulletin : public OverlayEntity {
 public:
  /// Long enough that the second half of a double tap presses nothing.
  static constexpr int kMenuDelay = 15;

  explicit Bulletin(BulletinMode mode);
  ~Bulletin() override;

  const BulletinMode type;
  int menutimer = kMenuDelay;  ///< Frames until the delayed buttons answer.
  double gui_vazud_index = 0;  ///< The animation frame of the creatures on show.

 private:
  void create() override;
  void step() override;
  void draw_gui(DrawList& out) override;

  std::unique_ptr<Board> board_;
};

/// Does nothing while a panel is open.
void open_bulletin(Game& game, BulletinMode mode);

}  // namespace radidode
