#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace radidode {

/// One of the player's files, handled so that nothing in it is ever lost.
class GuardedFile {
 public:
  /// The largest garden that a save keeps comes to a few megabytes, so no more than this is read
  /// of a file: a hostile one, however large, does not fill the memory. The copy kept as
  /// damaged holds the rest.
  static constexpr std::size_t kMostRead = 16 << 20;

  GuardedFile(Files& files, std::string_view name) : files_(files), name_(name) {}

  const std::string& name() const { return name_; }

  /// The newest text there is: one that could not be written counts over the file's.
  /// Empty when there is none.
  const std::optional<std::string>& read();
  /// Whether the file went on beyond what `read` gave.
  bool was_cut() const { return cut_; }

  /// Set when the file exists but has never been opened. It then stays as it is for this run,
  /// because the game that is being played did not come from it.
  const std::optional<std::string>& lock_reason() const { return lock_reason_; }

  /// Puts a copy of what was just read aside. The file is not replaced until that has worked.
  void keep_as_damaged();

  /// Answers why it failed, if it did.
  std::optional<std::string> write(std::string text);

 private:
  std::optional<std::string> replace_file();
  std::optional<std::string> write_damaged_copy();
  /// Under the first name free or already holding it.
  std::optional<std::string> put_aside(const std::string& text);
  /// The same for the file as it lies, which was read only in part.
  std::optional<std::string> put_aside_file();
  /// Under the first name free, by `keep`, unless a copy that begins with `start` is there.
  template <class Keep>
  std::optional<std::string> put_aside_as(const std::string& start, bool cut, Keep keep);

  Files& files_;
  std::string name_;
  std::optional<std::string> text_;
  bool unwritten_ = false;  ///< `text_` is newer than the file.
  std::optional<std::string> lock_reason_;
  std::optional<std::string> damaged_text_;  ///< Still to be put aside.
  bool cut_ = false;
  bool whole_copy_owed_ = false;  ///< A copy of the file, read in part, is still to be made.
};

}  // namespace radidode
