/*
 * Logs each sound played and tells from a count of frames, not from a clock, whether it would
 * still be heard.
 */
#include "platform/headless/recorded_audio.h"

namespace radidode {

void RecordedAudio::play_sound(std::string_view name) {
  silent_from_[sounds.emplace_back(name)] = frame_ + kFramesPerSecond / 2;
}

bool RecordedAudio::is_playing(std::string_view sound) const {
  const auto found = silent_from_.find(sound);
  return found != silent_from_.end() && frame_ < found->second;
}

}  // namespace radidode
