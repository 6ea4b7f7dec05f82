#include "platform/common/folder_files.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/common/machine.h"

namespace radidode {
namespace {

constexpr std::string_view kLockFile = "game.lock";
constexpr std::string_view kTemporaryEnding = ".tmp";

std::string last_error() { return std::generic_category().message(errno); }

/// Where a replacement of `path` belongs: where the symbolic link leads, if it is one.
std::filesystem::path followed(std::filesystem::path path) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  for (int link = 0; link < kMostLinks && std::filesystem::is_symlink(path, error); ++link) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / target;
  }
  return path;
}

/// A name of its own for each replacement, so that two writers never share one.
std::filesystem::path temporary_for(const std::filesystem::path& path) {
  std::array<char, 16> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), fresh_seed(), 16).ptr;
  return path.string() + '.' + std::string(digits.data(), end) + std::string(kTemporaryEnding);
}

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
    bool cut = false;
    return read_up_to(text, std::string::npos, cut);
  }

  /// Reads no more than `most` bytes; `cut` says whether there was more.
  bool read_up_to(std::string& text, std::size_t most, bool& cut) {
    std::array<char, 16384> block{};
    while (true) {
      const ssize_t count = system_.read(descriptor_, block);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count <= 0) continue;
      text.append(block.data(), static_cast<std::size_t>(count));
      if (text.size() > most) {
        text.resize(most);
        cut = true;
        return true;
      }
    }
  }

  /// Writes what is left of the other file into this one, a block at a time.
  bool write_all_of(OpenFile& source) {
    std::array<char, 1 << 16> block{};
    while (true) {
      const ssize_t count = source.system_.read(source.descriptor_, block);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0 && !write_all({block.data(), static_cast<std::size_t>(count)})) return false;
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

/// Writes a replacement of the file at `path` beside it through `fill`, syncs it and renames it
/// over the file, so that the file is the old one or the new one, whole.
template <class Fill>
std::optional<std::string> replace_by(SystemCalls& system, const std::filesystem::path& path,
                                      Fill fill) {
  const std::filesystem::path temporary = temporary_for(path);
  const std::filesystem::path beside = path.parent_path();
  OpenFile folder(system, beside.empty() ? std::filesystem::path(".") : beside,
                  O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) return last_error();

  std::optional<std::string> failure;
  {
    OpenFile file(system, temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!(file.is_open() && fill(file) && file.sync() && file.close())) failure = last_error();
  }
  if (!failure && system.rename(temporary.c_str(), path.c_str()) != 0) failure = last_error();
  if (failure) {
    system.unlink(temporary.c_str());
    return failure;
  }
  // The new name is safe from a power cut only once the folder is on the disk too.
  if (!folder.sync()) return last_error();
  return std::nullopt;
}

}  // namespace

FolderFiles::FolderFiles(std::filesystem::path folder, std::unique_ptr<SystemCalls> system)
    : folder_(std::move(folder)), system_(std::move(system)) {}

FolderFiles::~FolderFiles() {
  if (claim_ >= 0) system_->close(claim_);
}

bool FolderFiles::claim() {
  if (claim_ >= 0) return true;
  const std::filesystem::path lock = folder_ / kLockFile;
  int descriptor = system_->open(lock.c_str(), O_RDWR | O_CREAT);
  if (descriptor < 0) descriptor = system_->open(lock.c_str(), O_RDONLY);
  // Where not even a lock can be made, no file can be replaced either.
  if (descriptor < 0) return true;
  if (system_->flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    system_->close(descriptor);
    // A file system without locks cannot say, and a game that never starts helps nobody.
    return !taken;
  }
  claim_ = descriptor;
  remove_leftovers();
  return true;
}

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
  return replace_by(*system_, followed(folder_ / name),
                    [text](OpenFile& file) { return file.write_all(text); });
}

FileContents FolderFiles::read_start(std::string_view name, std::size_t most) {
  OpenFile file(*system_, folder_ / name, O_RDONLY);
  if (!file.is_open() && errno == ENOENT) return {.status = FileContents::Status::missing};

  FileContents contents{.status = FileContents::Status::read};
  if (!file.is_open() || !file.read_up_to(contents.text, most, contents.cut)) {
    return {.status = FileContents::Status::unreadable, .reason = last_error()};
  }
  return contents;
}

std::optional<std::string> FolderFiles::copy(std::string_view from, std::string_view to) {
  OpenFile source(*system_, folder_ / from, O_RDONLY);
  if (!source.is_open()) return last_error();
  return replace_by(*system_, followed(folder_ / to),
                    [&source](OpenFile& file) { return file.write_all_of(source); });
}

void FolderFiles::remove_leftovers() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error) && entry.path().string().ends_with(kTemporaryEnding)) {
      system_->unlink(entry.path().c_str());
    }
  }
}

}  // namespace radidode
