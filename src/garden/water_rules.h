#pragma once

#include "core/game_entity.h"

namespace radidode {

/// Whatever's shape is water: things float on it and creatures swim in it.
class Pond1 : public GameEntity {};

/// The two currents. The entities that draw them derive from these.
struct RiverCurrent {};
struct FallsCurrent {};

enum class WaterBand { lawn, shore, deep };

WaterBand water_band_of(const GameEntity& thing);
bool is_in_pond(const GameEntity& thing);

/// The height of what lies on the shore's slope.
double shore_height(const GameEntity& thing);

/// Marks the deep water over a thing for two frames.
void ripple_over(const GameEntity& thing);

/// Lets a good or an egg sink by its band, with ripples in the deep.
void sink(GameEntity& thing);

/// Carries a floating thing downstream. `reach` is the share of its size that feels the current.
void drift(GameEntity& thing, double reach);

}  // namespace radidode
