/*
 * Takes the process's peak resident size from the VmHWM line of Linux's /proc/self/status.
 */
#include "bench/memory.h"

#include <fstream>
#include <string>

namespace radidode::bench {

double peak_resident_megabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kibibytes = 0;
  status >> kibibytes;
  // The kernel's unit is 1024 bytes, the result's a million: 500000 becomes 512. Without a VmHWM
  // line the result is 0.
  return kibibytes * 1024 / 1e6;
}

}  // namespace radidode::bench
