#pragma once

#include <vector>

#include "core/catalogue.h"
#include "engine/date_time.h"

namespace radidode {

/// What is on sale, in the catalogue's order.
using DailyStock = std::vector<CatalogueRow>;

/// `month` is 1 to 12.
DailyStock daily_stock(Weekday weekday, int month);

}  // namespace radidode
