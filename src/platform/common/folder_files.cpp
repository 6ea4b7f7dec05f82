#include "platform/common/folder_files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>

namespace radidode {
namespace {

std::string last_error() { return std::generic_category().message(errno); }

class OpenFile {
 public:
  OpenFile(SystemCalls& system, const std::filesystem::path& path, int flags)
      : system_(system), descriptor_(system.open(path.c_str(), flags)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close();
  }

  bool is_open() const { return descriptor_ >= 0; }

  bool read_all(std::string& text) {
    std::array<char, 16384> block{};
    while (true) {
      const ssize_t count = system_.read(descriptor_, block);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.append(block.data(), static_cast<std::size_t>(count));
    }
  }

  bool write_all(std::string_view text) {
    while (!text.empty()) {
      const ssize_t count = system_.write(descriptor_, {text.data(), text.size()});
      if (count == 0) errno = ENOSPC;
      if (count <= 0 && errno != EINTR) return false;
      if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

  /// A file system that has no way to sync says EINVAL, and has done all it can.
  bool sync() { return system_.fsync(descriptor_) == 0 || errno == EINVAL; }
  bool close() { return system_.close(std::exchange(descriptor_, -1)) == 0; }

 private:
  SystemCalls& system_;
  int descriptor_;
};

}  // namespace

FolderFiles::FolderFiles(std::filesystem::path folder, std::unique_ptr<SystemCalls> system)
    : folder_(std::move(folder)), system_(std::move(system)) {}

FileContents FolderFiles::read(std::string_view name) {
  const std::filesystem::path path = folder_ / name;
  OpenFile file(*system_, path, O_RDONLY);
  if (!file.is_open() && errno == ENOENT) return {.status = FileContents::Status::missing};

  std::string text;
  if (!file.is_open() || !file.read_all(text)) {
    return {.status = FileContents::Status::unreadable, .reason = last_error()};
  }
  return {.status = FileContents::Status::read, .text = std::move(text)};
}

std::optional<std::string> FolderFiles::replace(std::string_view name, std::string_view text) {
  const std::filesystem::path path = folder_ / name;
  const std::filesystem::path temporary = path.string() + ".tmp";

  OpenFile folder(*system_, folder_, O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) return last_error();

  std::optional<std::string> failure = write_to_disk(temporary, text);
  if (!failure && system_->rename(temporary.c_str(), path.c_str()) != 0) failure = last_error();
  if (failure) {
    system_->unlink(temporary.c_str());
    return failure;
  }
  // The new name is safe from a power cut only once the folder is on the disk too.
  if (!folder.sync()) return last_error();
  return std::nullopt;
}

std::optional<std::string> FolderFiles::write_to_disk(const std::filesystem::path& path,
                                                      std::string_view text) {
  OpenFile file(*system_, path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.is_open() && file.write_all(text) && file.sync() && file.close()) return std::nullopt;
  return last_error();
}

}  // namespace radidode
