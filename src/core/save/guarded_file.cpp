#include "core/save/guarded_file.h"

#include <utility>

namespace radidode {

using Status = FileContents::Status;

const std::optional<std::string>& GuardedFile::read() {
  if (unwritten_ || lock_reason_) return text_;
  FileContents contents = files_.read(name_);
  if (contents.status == Status::read) {
    text_ = std::move(contents.text);
  } else if (contents.status == Status::missing) {
    text_.reset();
  } else if (!text_) {
    lock_reason_ = contents.reason;
  }
  return text_;
}

void GuardedFile::keep_as_damaged() {
  if (unwritten_) return;
  damaged_text_ = text_;
  write_damaged_copy();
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
  if (const FileContents old = files_.read(name_); old.status == Status::unreadable) {
    return old.reason;
  }
  return files_.replace(name_, *text_);
}

std::optional<std::string> GuardedFile::write_damaged_copy() {
  if (!damaged_text_) return std::nullopt;
  constexpr int kMostCopies = 1000;
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    const std::string copy_name = name_ + ".damaged" + (copy > 1 ? std::to_string(copy) : "");
    const FileContents earlier = files_.read(copy_name);
    if (earlier.status == Status::missing) {
      if (auto failure = files_.replace(copy_name, *damaged_text_)) return failure;
    } else if (earlier.status == Status::unreadable || earlier.text != *damaged_text_) {
      continue;
    }
    damaged_text_.reset();
    return std::nullopt;
  }
  return "there is no free name for a copy of the damaged file";
}

}  // namespace radidode
