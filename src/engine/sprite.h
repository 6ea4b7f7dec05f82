#pragma once

namespace radidode {

/// A sprite's number in the sprite table. The constants are generated: see "art/<family>.h".
/// A number that the table lacks is harmless: it has no size and draws nothing.
enum class Sprite : int {};

inline constexpr Sprite kNoSprite{-1};

}  // namespace radidode
