#pragma once

#include <optional>

#include "core/game_entity.h"
#include "engine/particles.h"
#include "engine/picture.h"
#include "minigames/slice/waves.h"

namespace radidode {

/// The stain layer, which is never wiped, and the white flash.
class MiniGame3_SurfaceController : public GameEntity {
 public:
  void start_flash() { flash = kFlashFrames; }
  void stain_with(const ParticleSystem& drops, DrawList& out);

 private:
  static constexpr int kFlashFrames = 60;

  void create() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override;

  const RenderTarget& layer(DrawList& out);

  std::optional<RenderTarget> surface;
  int flash = 0;  ///< Frames left.
};

/// A stream of drops that are seen only by the marks they leave in the stain layer.
class Splash : public GameEntity {
 protected:
  explicit Splash(int longest_life) : longest_life_(longest_life) {}

  /// Gives the drops their size, colour and motion, a frame after the splash began.
  virtual void describe(ParticleKind& drop) const = 0;
  void draw(DrawList& out) override;

 private:
  enum class Timer { expire, start_stream };

  void create() override;
  void timer_fired(TimerId timer) override;

  bool ready() const { return drops_.has_value(); }

  int longest_life_;
  std::optional<ParticleSystem> drops_;
  Rect source_;
};

/// Juice, thrown the way the swipe went. It ends when it has run out of speed.
class MiniGame3_SurfaceParticles : public Splash {
 public:
  explicit MiniGame3_SurfaceParticles(const Juice& juice);

 private:
  void describe(ParticleKind& drop) const override;
  void draw(DrawList& out) override;

  Color vcolor1;
  Color vcolor2;
};

/// The soot of cut TNT.
class MiniGame3_SurfaceBomb : public Splash {
 public:
  MiniGame3_SurfaceBomb();

 private:
  void describe(ParticleKind& drop) const override;
};

/// Splatters juice from the pointer, as hard as the pointer is moving.
void MiniGame_Part(Game& game, const Juice& juice);

}  // namespace radidode
