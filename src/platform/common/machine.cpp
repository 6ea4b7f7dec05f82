/*
 * Reads the system clock as fractional days since its epoch, and draws a new random 64-bit seed at
 * each call.
 */
#include "platform/common/machine.h"

#include <chrono>
#include <random>

namespace radidode {

DateTime system_time() {
  using Days = std::chrono::duration<double, std::chrono::days::period>;
  return {Days(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::uint64_t fresh_seed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace radidode
