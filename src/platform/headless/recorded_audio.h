#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host.h"

namespace radidode {

/// Plays nothing and notes everything. Every sound counts as half a second long.
class RecordedAudio final : public Audio {
 public:
  void play_music(std::string_view name) override { music = name; }
  void play_sound(std::string_view name) override;
  bool is_playing(std::string_view sound) const override;
  void set_master_gain(double value) override { gain = value; }

  void advance_frame() { ++frame_; }

  std::string music;                ///< Empty in silence.
  std::vector<std::string> sounds;  ///< Oldest first.
  double gain = 1;

 private:
  long frame_ = 0;
  std::map<std::string, long, std::less<>> silent_from_;
};

}  // namespace radidode
