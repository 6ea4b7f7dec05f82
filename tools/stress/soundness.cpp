/*
 * Reads a save, writes it out again, and throws unless it is undamaged and both texts match
 * exactly.
 */
#include "stress/soundness.h"

#include "core/save/save_format.h"

namespace radidode {

void require_sound_save(const std::string& text) {
  const Parsed<SaveData> parsed = read_save(text, {});
  require(!parsed.damaged, "a save reads without damage");
  require(write_save(parsed.content) == text, "a save reads back as it was written");
}

}  // namespace radidode
