/*
 * Reads and replaces one file, holding back each replacement until the copies owed of its damaged
 * contents exist. `read` settles the text, whether it was cut and whether the file is locked;
 * `keep_as_damaged` relies on that, so it belongs after `read` and before `write`. A copy that
 * fails there stays owed, and `write` tries it again ahead of the replacement. After a failed
 * write the text in memory is the newest, and `read` answers it without going to the disk.
 */
#include "core/save/guarded_file.h"

#include <utility>

namespace radidode {

using Status = FileContents::Status;

const std::optional<std::string>& GuardedFile::read() {
  if (unwritten_ || lock_reason_) return text_;
  FileContents contents = files_.read_start(name_, kMostRead);
  if (contents.status == Status::read) {
    text_ = std::move(contents.text);
    cut_ = contents.cut;
  } else if (contents.status == Status::missing) {
    text_.reset();
    cut_ = false;
  } else if (!text_) {
    // Reached only with no text in hand. If an earlier read or write left one, a failed read keeps
    // answering that and does not lock the file.
    lock_reason_ = contents.reason;
  }
  return text_;
}

void GuardedFile::keep_as_damaged() {
  // An unwritten text came from the game and not from the file, so there is nothing of the file's
  // to put aside.
  if (unwritten_ || !text_) return;
  // Only a copy that could not be written yet is held apart: a hostile file may be large. One
  // read in part is copied as it lies on the disk.
  if (cut_) {
    whole_copy_owed_ = put_aside_file().has_value();
  } else if (put_aside(*text_)) {
    damaged_text_ = text_;
  }
}

std::optional<std::string> GuardedFile::write(std::string text) {
  text_ = std::move(text);
  std::optional<std::string> failure = replace_file();
  unwritten_ = failure.has_value();
  return failure;
}

std::optional<std::string> GuardedFile::replace_file() {
  if (lock_reason_) return lock_reason_;
  if (auto failure = write_damaged_copy()) return failure;
  // Asks for zero bytes, just to learn whether the old file can be opened. One that is missing may
  // be created, but one that cannot be read is not replaced.
  if (const FileContents old = files_.read_start(name_, 0); old.status == Status::unreadable) {
    return old.reason;
  }
  return files_.replace(name_, *text_);
}

std::optional<std::string> GuardedFile::write_damaged_copy() {
  if (whole_copy_owed_) {
    if (auto failure = put_aside_file()) return failure;
    // Cleared only after the copy has worked, so a failure leaves it owed for the next write.
    whole_copy_owed_ = false;
  }
  if (!damaged_text_) return std::nullopt;
  if (auto failure = put_aside(*damaged_text_)) return failure;
  damaged_text_.reset();
  return std::nullopt;
}

std::optional<std::string> GuardedFile::put_aside(const std::string& text) {
  return put_aside_as(
      text, false, [&](const std::string& copy_name) { return files_.replace(copy_name, text); });
}

std::optional<std::string> GuardedFile::put_aside_file() {
  const FileContents start = files_.read_start(name_, kMostRead);
  if (start.status != Status::read) return start.reason.empty() ? "the file is gone" : start.reason;
  return put_aside_as(start.text, start.cut,
                      [&](const std::string& copy_name) { return files_.copy(name_, copy_name); });
}

template <class Keep>
std::optional<std::string> GuardedFile::put_aside_as(const std::string& start, bool cut,
                                                     Keep keep) {
  constexpr int kMostCopies = 1000;
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    // For `options.ini` the names run `options.ini.damaged`, `options.ini.damaged2`,
    // `options.ini.damaged3` and so on.
    const std::string copy_name = name_ + ".damaged" + (copy > 1 ? std::to_string(copy) : "");
    const FileContents earlier = files_.read_start(copy_name, kMostRead);
    if (earlier.status == Status::missing) return keep(copy_name);
    // An equal copy counts as success, so meeting the same damage again uses up no further name.
    // For a cut file only the first `kMostRead` bytes are compared. A copy that cannot be read is
    // passed over for the next name.
    if (earlier.status != Status::unreadable && earlier.cut == cut && earlier.text == start) {
      return std::nullopt;
    }
  }
  return "there is no free name for a copy of the damaged file";
}

}  // namespace radidode
