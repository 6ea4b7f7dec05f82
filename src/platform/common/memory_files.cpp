/*
 * Serves reads and replacements from a map in memory, after checking for the failures that its
 * public fields ask for.
 */
#include "platform/common/memory_files.h"

namespace radidode {

FileContents MemoryFiles::read(std::string_view name) {
  const std::string key(name);
  if (unreadable.contains(key)) {
    return {.status = FileContents::Status::unreadable, .reason = "Permission denied"};
  }
  const auto found = contents.find(key);
  if (found == contents.end()) return {.status = FileContents::Status::missing};
  return {.status = FileContents::Status::read, .text = found->second};
}

std::optional<std::string> MemoryFiles::replace(std::string_view name, std::string_view text) {
  // A replacement that fails leaves the old contents and the count as they were.
  if (write_failure) return write_failure;
  contents[std::string(name)] = text;
  ++replacements;
  return std::nullopt;
}

}  // namespace radidode
