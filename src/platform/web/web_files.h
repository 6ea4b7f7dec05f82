#pragma once

#include <string>

#include "engine/host.h"

namespace radidode::web {

/// Files in the browser's local storage, one item each. An item is set whole or not at all, and at
/// once, so that even a closing page can save.
class WebFiles final : public Files {
 public:
  explicit WebFiles(const std::string& folder) : prefix_(folder + '/') {}

  FileContents read(std::string_view name) override;
  std::optional<std::string> replace(std::string_view name, std::string_view text) override;

 private:
  std::string key_of(std::string_view name) const { return prefix_ + std::string(name); }

  std::string prefix_;
};

}  // namespace radidode::web
