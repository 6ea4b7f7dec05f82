#pragma once

#include <map>
#include <set>

#include "engine/host.h"

namespace radidode {

/// Files that never touch a disk, and fail on request.
class MemoryFiles final : public Files {
 public:
  FileContents read(std::string_view name) override;
  std::optional<std::string> replace(std::string_view name, std::string_view text) override;

  std::map<std::string, std::string> contents;  ///< By name.
  std::set<std::string> unreadable;             ///< Names that exist but will not open.
  std::optional<std::string> write_failure;     ///< While set, why every replacement fails.
  int replacements = 0;                         ///< How many have succeeded.
};

}  // namespace radidode
