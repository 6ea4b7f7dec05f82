#pragma once

namespace radidode::bench {

/// The most memory this process has held at once, in megabytes.
double peak_resident_megabytes();

}  // namespace radidode::bench
