#pragma once

#include <string>
#include <string_view>

#include "core/options.h"
#include "core/save/save_data.h"
#include "engine/host.h"

namespace radidode {

template <class Content>
struct Parsed {
  Content content;
  bool damaged = false;  ///< Some line or value could not be used.
};

/// The defaults that depend on who reads, and when.
struct SaveDefaults {
  DateTime now;
  std::string_view creature_name = "Vazud";
};

Parsed<SaveData> read_save(std::string_view text, const SaveDefaults& defaults);
std::string write_save(const SaveData& save);

Parsed<Options> read_options(std::string_view text, const Platform& platform);
std::string write_options(const Options& options);

}  // namespace radidode
