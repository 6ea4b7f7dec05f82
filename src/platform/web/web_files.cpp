#include "platform/web/web_files.h"

#include <cstdlib>
#include <memory>

// Texts that come back are ours to free.
extern "C" {
/// Answers why it failed, or null. `text` stays null for a missing item.
char* storage_get(const char* key, char** text);
/// Answers why it failed, or null.
char* storage_set(const char* key, const char* text);
}

namespace radidode::web {
namespace {

std::optional<std::string> take_text(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
  if (!owned) return std::nullopt;
  return owned.get();
}

}  // namespace

FileContents WebFiles::read(std::string_view name) {
  using Status = FileContents::Status;
  char* item = nullptr;
  if (auto reason = take_text(storage_get(key_of(name).c_str(), &item))) {
    return {.status = Status::unreadable, .reason = std::move(*reason)};
  }
  if (auto text = take_text(item)) return {.status = Status::read, .text = std::move(*text)};
  return {.status = Status::missing};
}

std::optional<std::string> WebFiles::replace(std::string_view name, std::string_view text) {
  return take_text(storage_set(key_of(name).c_str(), std::string(text).c_str()));
}

}  // namespace radidode::web
