/*
 * Passes each call straight to the system, so callers see short counts, EINTR and `errno` just as
 * the system gives them.
 */
#include "platform/common/system_calls.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace radidode {

int SystemCalls::open(const char* path, int flags) {
  constexpr mode_t kReadAndWrite = 0666;
  // Without O_CLOEXEC a program started from this process would inherit the descriptor, and with
  // it any flock taken on it. The mode counts only when O_CREAT makes the file.
  return ::open(path, flags | O_CLOEXEC, kReadAndWrite);
}

ssize_t SystemCalls::read(int descriptor, std::span<char> bytes) {
  return ::read(descriptor, bytes.data(), bytes.size());
}

ssize_t SystemCalls::write(int descriptor, std::span<const char> bytes) {
  return ::write(descriptor, bytes.data(), bytes.size());
}

int SystemCalls::fsync(int descriptor) { return ::fsync(descriptor); }
int SystemCalls::close(int descriptor) { return ::close(descriptor); }
int SystemCalls::rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemCalls::unlink(const char* path) { return ::unlink(path); }
int SystemCalls::flock(int descriptor, int operation) { return ::flock(descriptor, operation); }

}  // namespace radidode
