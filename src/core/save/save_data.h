#pragma once

#include <optional>
#include <vector>

#include "core/progress.h"
#include "core/records.h"
#include "engine/entity.h"

namespace radidode {

/// How a thing stands in the garden. What is empty keeps the value its creation gives it.
struct Placement {
  std::optional<Sprite> sprite;
  std::optional<double> x, y, z;
  std::optional<double> xscale, yscale;
  bool in_inventory = false;  ///< On its way into the backpack.
  bool selected = false;

  static Placement of(const Entity& entity);
  void apply_to(Entity& entity) const;
};

template <class Record>
struct Row : Record, Placement {};

/// Each list is in the order of the file's rows.
struct GardenData {
  std::vector<Row<BushRecord>> wide_bushes, tall_bushes, square_bushes;
  std::vector<Row<VazudRecord>> creatures;
  std::vector<Row<EggRecord>> eggs;
  std::vector<Row<FruitRecord>> fruit;
  std::vector<Row<ItemRecord>> items;
  std::vector<Row<GroundObjectRecord>> tiles;
  std::vector<Row<SeedRecord>> seeds;
  std::vector<Row<FruitBushRecord>> fruit_bushes;
  std::vector<Row<GrassRecord>> grass;
};

/// All of `savefile.ini`.
struct SaveData {
  Progress progress;
  Backpack backpack;
  GardenData garden;
};

/// An entity that the garden's save writes.
class Persistent {
 public:
  /// Appends its row to the list of its kind.
  virtual void save_to(GardenData& garden) const = 0;

 protected:
  virtual ~Persistent() = default;
};

}  // namespace radidode
