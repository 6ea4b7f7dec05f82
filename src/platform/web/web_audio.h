#pragma once

#include "engine/host.h"

namespace radidode::web {

/// A browser allows no sound before the player's first gesture. Until then sounds are dropped and
/// the music waits.
class WebAudio final : public Audio {
 public:
  WebAudio();

  void play_music(std::string_view name) override;
  void play_sound(std::string_view name) override;
  bool is_playing(std::string_view sound) const override;
  void set_master_gain(double gain) override;
};

}  // namespace radidode::web
