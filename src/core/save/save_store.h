#pragma once

#include "core/save/guarded_file.h"
#include "core/save/save_format.h"

namespace radidode {

/// The game's two files. A failed write is told to the player and play goes on from memory.
class SaveStore {
 public:
  explicit SaveStore(Host& host);

  /// What `savefile.ini` holds as of the last `load`, with whatever was changed here since.
  SaveData saved;

  void load(const SaveDefaults& defaults);
  /// Whether the last `load` found a saved game.
  bool has_savefile() const { return has_savefile_; }
  void write_saved();

  Options load_options();
  void write_options(const Options& options);

 private:
  void report(const GuardedFile& file, std::string_view verb, const std::string& reason);

  Host& host_;
  GuardedFile savefile_;
  GuardedFile options_;
  bool has_savefile_ = false;
  std::optional<std::string> reported_reason_;
  bool savefile_reported_ = false;
};

}  // namespace radidode
