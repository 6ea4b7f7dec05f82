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
  /// A failure is told together with that of the options, which every save writes next.
  void write_saved();

  Options load_options();
  void write_options(const Options& options);

 private:
  struct Failure {
    const GuardedFile* file;
    std::string verb;
    std::string reason;
  };

  void note(const GuardedFile& file, std::string_view verb, const std::string& reason);
  /// One box for all that failed since the last, each file named once a run.
  void tell();

  Host& host_;
  GuardedFile savefile_;
  GuardedFile options_;
  bool has_savefile_ = false;
  std::vector<Failure> untold_;
  std::vector<const GuardedFile*> named_;
};

}  // namespace radidode
