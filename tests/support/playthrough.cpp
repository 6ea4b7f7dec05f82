/*
 * Runs the real game on files written in memory and leaves it in the garden with a settled view.
 * The files belong to a base that is constructed before the driver, so they are filled by the time
 * the driver is given them. The first entry and each return take the same steps: close the main
 * menu, go to the window's centre and let some frames pass.
 */
#include "support/playthrough.h"

#include "core/save/save_format.h"

namespace radidode {

Options seasoned_options(View view) {
  Options options{.use_3d = view == View::solid, .intro_shown = true};
  options.tutorial_shown.fill(true);
  return options;
}

SaveData quiet_save(const HeadlessSettings& settings) {
  SaveData save;
  save.progress.playerName = "Robin";
  // Both dates equal the clock of the settings, so no time has passed since the last login when
  // the game starts.
  save.progress.installDate = save.progress.lastLoginDate = DateTime::from_local(settings.clock);
  save.backpack.vazud_inventory.emplace_back();
  return save;
}

PreparedFiles::PreparedFiles(const SaveData& save, const Options& options) {
  files.contents["savefile.ini"] = write_save(save);
  files.contents["options.ini"] = write_options(options);
}

Playthrough::Playthrough(const SaveData& save, View view, const HeadlessSettings& settings)
    : Playthrough(save, seasoned_options(view), settings) {}

Playthrough::Playthrough(const SaveData& save, const Options& options,
                         const HeadlessSettings& settings)
    : PreparedFiles(save, options), Driver(files, settings) {
  enter_garden();
}

void Playthrough::come_back_after(std::chrono::minutes absence) {
  // The clock moves only while the game is shut, so the restarted game meets the whole absence at
  // once; 90 minutes become 5400 seconds.
  quit();
  host().set_clock(host().now().plus_seconds(std::chrono::duration<double>(absence).count()));
  restart();
  enter_garden();
}

Vec2 Playthrough::pixel_of(Vec2 ground_point) {
  Entity marker;
  marker.move_to(ground_point);
  return window_position(marker);
}

void Playthrough::enter_garden() {
  constexpr int kSettlingFrames = 25;
  game().close(Overlay::main_menu);
  move(Vec2(host().window().size()) / 2.0);
  wait(kSettlingFrames);
}

}  // namespace radidode
