#include <cerrno>

#include <fcntl.h>
#include <gmock/gmock.h>

#include "core/hand/save_game.h"
#include "platform/common/folder_files.h"
#include "playtest/driver.h"
#include "support/scratch_folder.h"

namespace radidode {
namespace {

using testing::HasSubstr;

enum class Fault { none, open, short_write, full_disk, sync, rename };

class FaultyDisk : public SystemCalls {
 public:
  // Keeps a reference, so the variable must outlive the disk and later changes to it take effect
  // at once.
  explicit FaultyDisk(const Fault& fault) : fault_(fault) {}

  int open(const char* path, int flags) override {
    // Refuses opening for writing only; the old save can still be read during the fault.
    const bool refused = fault_ == Fault::open && (flags & O_WRONLY) != 0;
    return refused ? fail(EACCES) : SystemCalls::open(path, flags);
  }
  ssize_t write(int descriptor, std::span<const char> bytes) override {
    if (fault_ == Fault::full_disk) return fail(ENOSPC);
    // Half of what is asked, until that is nothing.
    if (fault_ == Fault::short_write) bytes = bytes.first(bytes.size() / 2);
    return SystemCalls::write(descriptor, bytes);
  }
  int fsync(int descriptor) override {
    return fault_ == Fault::sync ? fail(EIO) : SystemCalls::fsync(descriptor);
  }
  int rename(const char* from, const char* to) override {
    return fault_ == Fault::rename ? fail(EROFS) : SystemCalls::rename(from, to);
  }

 private:
  static int fail(int reason) {
    errno = reason;
    return -1;
  }

  const Fault& fault_;
};

TEST(DiskFailure, TheOldSaveSurvivesThePlayerIsToldAndTheNextSaveHoldsEverything) {
  for (const Fault each :
       {Fault::open, Fault::short_write, Fault::full_disk, Fault::sync, Fault::rename}) {
    SCOPED_TRACE(static_cast<int>(each));
    Fault fault = Fault::none;
    const ScratchFolder folder;
    FolderFiles files(folder.path(), std::make_unique<FaultyDisk>(fault));
    Driver driver(files);
    save_game(driver.game());
    const std::string old_save = files.read("savefile.ini").text;

    fault = each;
    // A second creature arrives after the first save, so the old file lacks something the last one
    // must hold.
    ASSERT_TRUE(driver.wait_until([&] { return driver.list("Deze").size() == 2; }));
    driver.state().coins = 777;
    // Leaving the garden and coming back is what brings on saving here.
    driver.enter(Scene::MiniGame3);
    driver.enter(Scene::DezeGarden);
    EXPECT_EQ(files.read("savefile.ini").text, old_save);
    // Exactly one message, which names the file.
    EXPECT_THAT(driver.host().window().messages, testing::ElementsAre(HasSubstr("savefile.ini")));

    fault = Fault::none;
    driver.quit();
    // Quitting saved on the mended disk, and the restart reads it back.
    driver.restart();
    EXPECT_EQ(driver.state().coins, 777);
    EXPECT_EQ(driver.list("Deze").size(), 2U);
  }
}

}  // namespace
}  // namespace radidode
