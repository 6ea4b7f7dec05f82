#pragma once

#include "core/overlay.h"

namespace radidode {

enum class BulletinMode { calendar, construction, jobs, race, doctor, dojo };

/// The full-screen panel behind which all of the garden's services sit.
class Bulletin : public OverlayEntity {
 public:
  explicit Bulletin(BulletinMode mode) : OverlayEntity(Overlay::bulletin), type(mode) {}

  const BulletinMode type;
};

/// Does nothing while a panel is open.
void open_bulletin(Game& game, BulletinMode mode);

}  // namespace radidode
