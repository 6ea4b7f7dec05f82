/*
 * Inserts scores into a fixed-size table kept best first, and maps an arcade scene to the table
 * that holds its scores.
 */
#include "core/progress.h"

#include <algorithm>

namespace radidode {

void enter_score(HighscoreTable& table, double score) {
  const auto places_end = table.end() - 1;
  const auto place =
      std::find_if(table.begin(), places_end, [score](double entry) { return score > entry; });
  if (place == places_end) return;
  // Copies from the back because the two ranges overlap; the old last entry is overwritten. A 45
  // entering 50, 40, 30 gives 50, 45, 40, 30.
  std::copy_backward(place, places_end, table.end());
  *place = score;
}

HighscoreTable* Progress::highscores_of(Scene scene) {
  switch (scene) {
    case Scene::MiniGame1:
      return &minigamescore_1;
    case Scene::MiniGame2:
      return &minigamescore_2;
    case Scene::MiniGame3:
      return &minigamescore_3;
    case Scene::MiniGame4:
      return &minigamescore_4;
    default:
      return nullptr;
  }
}

}  // namespace radidode
