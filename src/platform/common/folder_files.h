#pragma once

#include <filesystem>
#include <memory>

#include "engine/host.h"
#include "platform/common/system_calls.h"

namespace radidode {

/// Files in a folder on disk. A replacement is written beside the file, synced and renamed over
/// it, so neither a crash nor a power cut leaves half a file. A file that is a symbolic link is
/// replaced where the link leads.
class FolderFiles final : public Files {
 public:
  explicit FolderFiles(std::filesystem::path folder,
                       std::unique_ptr<SystemCalls> system = std::make_unique<SystemCalls>());
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;
  ~FolderFiles() override;

  /// Keeps the folder from every other process that claims it, until this is gone or the process
  /// ends, however it ends. Answers false when another process has it. A claim also clears away
  /// what writers that died left half written, which only the one claimant may do.
  bool claim();

  FileContents read(std::string_view name) override;
  std::optional<std::string> replace(std::string_view name, std::string_view text) override;
  FileContents read_start(std::string_view name, std::size_t most) override;
  std::optional<std::string> copy(std::string_view from, std::string_view to) override;

 private:
  void remove_leftovers();

  std::filesystem::path folder_;
  std::unique_ptr<SystemCalls> system_;
  int claim_ = -1;  ///< The open lock file, while the folder is claimed.
};

}  // namespace radidode
