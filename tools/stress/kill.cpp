// radidode-kill FOLDER KILLS: kills the game at random moments while it saves into the folder, and
// checks each time that the file is the old save or the new one, whole.

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/hand/save_game.h"
#include "core/save/save_format.h"
#include "platform/common/folder_files.h"
#include "playtest/driver.h"
#include "stress/busy_save.h"
#include "stress/soundness.h"

namespace radidode {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCreatures = 20;

/// Shared with the victim. Saves are told apart by their GP.
struct Scoreboard {
  // Written only after save_game returns, so it can be one save behind the file but not ahead of
  // it.
  std::atomic<double> coins_saved;
  // 0 until the present victim has finished a save.
  std::atomic<double> seconds_per_save;
};

// Runs in the child process and ends only by a signal or an exception. Each save has one coin more
// than the last, which is how the parent tells two neighbouring saves apart.
[[noreturn]] void save_until_killed(Files& files, Scoreboard& board) {
  Driver driver(files);
  while (true) {
    const Clock::time_point start = Clock::now();
    ++driver.state().coins;
    save_game(driver.game());
    // This must be set before seconds_per_save. The parent goes ahead as soon as that is not 0,
    // and by then the coins must come from this victim.
    board.coins_saved = driver.state().coins;
    board.seconds_per_save = std::chrono::duration<double>(Clock::now() - start).count();
  }
}

/// Answers whether a killed save left its temporary file, and takes it away.
bool remove_half_written(const std::filesystem::path& folder) {
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmp") found |= std::filesystem::remove(entry.path());
  }
  return found;
}

void kill_while_saving(Files& files, Scoreboard& board, Random& random) {
  // Reset before the fork, or the last victim's time would end the wait below before the new one
  // had saved.
  board.seconds_per_save = 0;
  const pid_t victim = fork();
  require(victim >= 0, "the game can be started");
  if (victim == 0) save_until_killed(files, board);

  while (board.seconds_per_save == 0) {
    // With WNOHANG, waitpid gives 0 while the victim runs and its pid once it has ended, so a game
    // that fails to start stops the test instead of leaving it waiting for ever.
    require(waitpid(victim, nullptr, WNOHANG) == 0, "the game starts on what the last kill left");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // If a save takes 4 ms, the kill comes up to 8 ms later, so it can fall at any stage of a save
  // or between two.
  std::this_thread::sleep_for(
      std::chrono::duration<double>(random.below(2 * board.seconds_per_save)));
  kill(victim, SIGKILL);
  // Waits until the victim is gone, so that nobody is still writing when the file is read.
  waitpid(victim, nullptr, 0);
}

void run(const std::filesystem::path& folder, int kills) {
  std::filesystem::create_directories(folder);
  FolderFiles files(folder);
  require(!files.replace("savefile.ini", write_save(busy_save({}, kCreatures))),
          "the folder works");
  // Shared pages stay common to both processes after fork. In ordinary memory the child would
  // write to its own copy and the parent would see nothing.
  void* shared =
      mmap(nullptr, sizeof(Scoreboard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Scoreboard& board = *new (shared) Scoreboard;

  Random random(1);
  int amid_writing = 0;
  int found_new = 0;
  for (int i = 0; i < kills; ++i) {
    kill_while_saving(files, board, random);
    const std::string text = files.read("savefile.ini").text;
    require_sound_save(text);
    const SaveData save = read_save(text, {}).content;
    // With 57 on the board, the file may hold 57, if the kill came before the new file took its
    // place, or 58, if it came after that but before the board was written.
    const double newer_by = save.progress.coins - board.coins_saved;
    require(newer_by == 0 || newer_by == 1, "the file is the old save or the new one");
    require(save.garden.creatures.size() == kCreatures, "every creature is there");
    require(!read_options(files.read("options.ini").text, {}).damaged, "the options are whole");
    // The leftover is removed on every round, so that it is not counted again after the next kill.
    amid_writing += remove_half_written(folder) ? 1 : 0;
    found_new += newer_by == 1 ? 1 : 0;
  }
  fmt::print("{} kills, {} of them amid writing: {} left the old save and {} the new, all whole\n",
             kills, amid_writing, kills - found_new, found_new);
}

}  // namespace
}  // namespace radidode

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: radidode-kill FOLDER KILLS");
  radidode::run(argv[1], std::stoi(argv[2]));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
