#pragma once

#include "services/bulletin/board.h"

namespace radidode {

/// The builder's shop: the garden's right segment, a bush seed and paving tiles.
class ConstructionBoard : public Board {
 private:
  enum class Page { greeting, projects, tiles };

  std::string_view title() const override { return "Construction"; }
  void run(Panel& panel) override;

  void offer_projects(Panel& panel);
  void offer_tiles(Panel& panel);
  /// Takes the price, or else raises the warning. Answers whether it was paid.
  bool charge(Panel& panel, double price);

  Page menu = Page::greeting;
  Notice coinserror;
};

}  // namespace radidode
