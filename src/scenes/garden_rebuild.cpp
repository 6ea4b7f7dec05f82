#include "core/game.h"
#include "core/save/save_data.h"
#include "scenes/scenes.h"

namespace radidode {

void Scenes::rebuild_garden(Game& /*game*/, const GardenData& /*garden*/) {}

void Scenes::take_out(Game& /*game*/, const VazudRecord& /*creature*/) {}

void Scenes::take_out(Game& /*game*/, const Packed<FruitRecord>& /*fruit*/) {}

void Scenes::take_out(Game& /*game*/, const Packed<ItemRecord>& /*item*/) {}

}  // namespace radidode
