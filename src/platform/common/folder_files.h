#pragma once

#include <filesystem>
#include <memory>

#include "engine/host.h"
#include "platform/common/system_calls.h"

namespace radidode {

/// Files in a folder on disk. A replacement is written beside the file, synced and renamed over
/// it, so neither a crash nor a power cut leaves half a file.
class FolderFiles final : public Files {
 public:
  explicit FolderFiles(std::filesystem::path folder,
                       std::unique_ptr<SystemCalls> system = std::make_unique<SystemCalls>());

  FileContents read(std::string_view name) override;
  std::optional<std::string> replace(std::string_view name, std::string_view text) override;

 private:
  std::optional<std::string> write_to_disk(const std::filesystem::path& path,
                                           std::string_view text);

  std::filesystem::path folder_;
  std::unique_ptr<SystemCalls> system_;
};

}  // namespace radidode
