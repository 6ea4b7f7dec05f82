#include "creatures/vazud.h"

namespace radidode {

void Vazud::seek_food() {}
void Vazud::consider_fruit() {}
void Vazud::eat_on() {}
void Vazud::put_down_trumpet() {}
void Vazud::consider_clothes(bool /*wear*/) {}
void Vazud::take_off(ItemType /*type*/) {}

}  // namespace radidode
