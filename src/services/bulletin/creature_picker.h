#pragma once

#include <vector>

#include "services/bulletin/scrolling.h"

namespace radidode {

/// Offers the garden's creatures, as they were when the list was filled.
class CreaturePicker {
 public:
  /// Refills the list. Names and lore are cut to what a panel can show.
  void bulletin_vazud_data(const World& world);

  /// Answers the creature that was tapped, if any. Those who hold `vacancy` cannot be chosen.
  const VazudRecord* run(Panel& panel, std::string_view question, std::optional<Job> vacancy = {});
  void rewind() { row_.rewind(); }

 private:
  std::vector<VazudRecord> vazud_inventory;
  ScrollingRow row_;
};

}  // namespace radidode
