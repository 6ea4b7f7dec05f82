#pragma once

#include "core/save/save_data.h"
#include "playtest/driver.h"

namespace radidode {

enum class View { flat, solid };

/// A returning player who has seen the introduction and every hint.
Options seasoned_options(View view);

/// A named player who left just now. The only creature is in the backpack, so no eggs are laid and
/// nobody walks about.
SaveData quiet_save(const HeadlessSettings& settings = {});

/// Holds the files, which must exist before the Driver that reads them.
struct PreparedFiles {
  PreparedFiles(const SaveData& save, const Options& options);

  MemoryFiles files;
};

/// The real game on prepared files, in the garden with the title menu closed and the view settled.
class Playthrough : public PreparedFiles, public Driver {
 public:
  explicit Playthrough(const SaveData& save = quiet_save(), View view = View::flat,
                       const HeadlessSettings& settings = {});
  Playthrough(const SaveData& save, const Options& options, const HeadlessSettings& settings = {});

  /// Quits, stays away that long, and enters the garden again.
  void come_back_after(std::chrono::minutes absence = {});

  /// Where a point of the ground shows, in window pixels.
  Vec2 pixel_of(Vec2 ground_point);

 private:
  void enter_garden();
};

}  // namespace radidode
