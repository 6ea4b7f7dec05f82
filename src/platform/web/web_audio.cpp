/*
 * Passes the game's audio requests to the page. Names are copied into a std::string first, because
 * a string_view need not end in the null that C strings need.
 */
#include "platform/web/web_audio.h"

#include <algorithm>

extern "C" {
void audio_await_gesture();
void audio_play_music(const char* name);
void audio_play_sound(const char* name);
bool audio_is_playing(const char* name);
void audio_set_gain(double gain);
}

namespace radidode::web {

WebAudio::WebAudio() { audio_await_gesture(); }

void WebAudio::play_music(std::string_view name) { audio_play_music(std::string(name).c_str()); }

void WebAudio::play_sound(std::string_view name) { audio_play_sound(std::string(name).c_str()); }

bool WebAudio::is_playing(std::string_view sound) const {
  return audio_is_playing(std::string(sound).c_str());
}

// Keeps the gain from 0 to 1, so 1.5 arrives as 1.
void WebAudio::set_master_gain(double gain) { audio_set_gain(std::clamp(gain, 0.0, 1.0)); }

}  // namespace radidode::web
