/*
 * Plays one piece of music at a time, over and over, and sounds on a fixed number of voices. Music
 * is loaded each time it is asked for; a sound is loaded on first use and then kept. Without a
 * device `has_device_` stays false, and playing or setting the gain does nothing.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace radidode::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

/// ALSA reports each step of a failed search for a device, some eight lines in all. We say once
/// what it comes to instead.
void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

}  // namespace

Mixer::Mixer(std::filesystem::path asset_folder) : asset_folder_(std::move(asset_folder)) {
  snd_lib_error_set_handler(say_nothing);
  has_device_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  // Gives ALSA its default handler back, so that later errors are reported again.
  snd_lib_error_set_handler(nullptr);
  if (has_device_) {
    Mix_AllocateChannels(kVoices);
    return;
  }
  std::fprintf(stderr, "No sound device (%s): playing without sound.\n", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
  if (!has_device_) return;
  // Music and sounds must be freed while the mixer is still open; left to the members' own
  // destructors, that would come after Mix_CloseAudio.
  music_.reset();
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play_music(std::string_view name) {
  // Freeing the music also stops it, so an empty name or a missing file leaves silence.
  music_.reset();
  if (!has_device_ || name.empty()) return;
  music_.reset(Mix_LoadMUS(path_of("music", name).c_str()));
  if (music_) Mix_PlayMusic(music_.get(), kForever);
}

void Mixer::play_sound(std::string_view name) {
  if (!has_device_) return;
  auto sound = sounds_.find(name);
  if (sound == sounds_.end()) {
    // A file that fails to load is kept as null, so it is tried once and then stays silent.
    sound = sounds_.emplace(name, Mix_LoadWAV(path_of("sounds", name).c_str())).first;
  }
  // If every voice is busy, the sound is left out.
  if (sound->second) Mix_PlayChannel(kAnyVoice, sound->second.get(), 0);
}

bool Mixer::is_playing(std::string_view sound) const {
  const auto loaded = sounds_.find(sound);
  if (loaded == sounds_.end()) return false;
  for (int voice = 0; voice < kVoices; ++voice) {
    // A voice still names its last chunk after that has finished, so the chunk alone would not
    // prove that it plays.
    if (Mix_Playing(voice) != 0 && Mix_GetChunk(voice) == loaded->second.get()) return true;
  }
  return false;
}

void Mixer::set_master_gain(double gain) {
  if (!has_device_) return;
  // The mixer's full volume is 128, so a gain of 0.5 gives 64, and one of 1.5 counts as 1.
  const auto volume = static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
  Mix_VolumeMusic(volume);
  Mix_Volume(kAllVoices, volume);
}

std::string Mixer::path_of(std::string_view folder, std::string_view name) const {
  return (asset_folder_ / folder / name).string() + ".ogg";
}

}  // namespace radidode::sdl
