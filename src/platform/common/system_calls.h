#pragma once

#include <span>

#include <sys/types.h>

namespace radidode {

/// The POSIX calls that files are made of, with their results and `errno`. A test overrides one to
/// make it fail.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual int open(const char* path, int flags);
  virtual ssize_t read(int descriptor, std::span<char> bytes);
  virtual ssize_t write(int descriptor, std::span<const char> bytes);
  virtual int fsync(int descriptor);
  virtual int close(int descriptor);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
  virtual int flock(int descriptor, int operation);
};

}  // namespace radidode
