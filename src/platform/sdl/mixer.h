#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "engine/host.h"
#include "platform/sdl/owned.h"

namespace radidode::sdl {

/// Music and sounds through SDL_mixer. Without an audio device, or without a file, it is silent.
class Mixer final : public Audio {
 public:
  explicit Mixer(std::filesystem::path asset_folder);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  void play_music(std::string_view name) override;
  void play_sound(std::string_view name) override;
  bool is_playing(std::string_view sound) const override;
  void set_master_gain(double gain) override;

 private:
  std::string path_of(std::string_view folder, std::string_view name) const;

  std::filesystem::path asset_folder_;
  bool has_device_ = false;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds_;
};

}  // namespace radidode::sdl
