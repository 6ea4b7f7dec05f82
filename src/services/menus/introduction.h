#pragma once

#include "core/ui/tutorial.h"

namespace radidode {

/// The pages that greet a new player, once. They end in the keyboard, which asks for a name.
class GardenTutorials : public PagedOverlay {
 public:
  GardenTutorials();

 private:
  void create() override;
  void destroyed() override;
};

}  // namespace radidode
