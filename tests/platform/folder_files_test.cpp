/*
 * Checks on a real scratch folder that a file is replaced whole or not at all. FolderFiles writes
 * the new text to a temporary file, syncs and closes it, and renames it over the old one.
 * WatchedSystem sits between FolderFiles and the system calls, so that a test can look at the
 * folder at each call or make one fail. SetUp() leaves "save" holding "old", which is what must
 * still be there after a failure.
 */
#include "platform/common/folder_files.h"

#include <algorithm>
#include <cerrno>
#include <functional>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace radidode {
namespace {

using testing::ElementsAre;
using Status = FileContents::Status;

/// Writes four bytes at a time, and lets the test look at each call first and fail it.
class WatchedSystem : public SystemCalls {
 public:
  /// Answers the error that the call is to fail with, or 0.
  using Watcher = std::function<int(const std::string& call)>;

  explicit WatchedSystem(Watcher watcher) : watcher_(std::move(watcher)) {}

  int open(const char* path, int flags) override {
    return fails("open") ? -1 : SystemCalls::open(path, flags);
  }
  ssize_t write(int descriptor, std::span<const char> bytes) override {
    // A short write is allowed by the system, so the caller has to go on with the rest: "newer"
    // takes one write of four bytes and one of a single byte.
    const auto few = bytes.first(std::min<std::size_t>(bytes.size(), 4));
    return fails("write") ? -1 : SystemCalls::write(descriptor, few);
  }
  int fsync(int descriptor) override {
    return fails("fsync") ? -1 : SystemCalls::fsync(descriptor);
  }
  int close(int descriptor) override {
    // The descriptor is really closed even if the call is to fail, so no test leaks one.
    SystemCalls::close(descriptor);
    return fails("close") ? -1 : 0;
  }
  int rename(const char* from, const char* to) override {
    return fails("rename") ? -1 : SystemCalls::rename(from, to);
  }

 private:
  bool fails(const std::string& call) {
    const int error = watcher_(call);
    // Set after the watcher has run, because the watcher may read files and change errno itself.
    errno = error;
    return error != 0;
  }

  Watcher watcher_;
};

class FolderFilesTest : public testing::Test {
 protected:
  // replace() answers nothing on success and the reason as text on failure.
  void SetUp() override { ASSERT_EQ(files.replace("save", "old"), std::nullopt); }

  std::optional<std::string> replace_watched(WatchedSystem::Watcher watcher) {
    // The watcher sits in a FolderFiles of its own. A watcher can therefore read through the plain
    // one without calling itself.
    return FolderFiles(folder.path(), std::make_unique<WatchedSystem>(std::move(watcher)))
        .replace("save", "newer");
  }

  // Declared before the files that use its path, so it is made first and destroyed last.
  ScratchFolder folder;
  FolderFiles files{folder.path()};
};

TEST_F(FolderFilesTest, TellsAMissingFileFromAnUnreadableOne) {
  // A folder can be found under its name but not read as a file, which gives an error other than a
  // missing file.
  std::filesystem::create_directory(folder.path() / "blocked");

  EXPECT_EQ(files.read("save").status, Status::read);
  EXPECT_EQ(files.read("nothing").status, Status::missing);
  EXPECT_EQ(files.read("blocked").status, Status::unreadable);
  EXPECT_EQ(files.read("blocked").reason, "Is a directory");
}

TEST_F(FolderFilesTest, ReadsNoMoreThanItIsAskedAndCopiesAFileWholeHoweverLarge) {
  constexpr std::size_t kMost = 1 << 20;
  std::string large(kMost + 5, 'x');
  // The last byte differs from the rest, so a copy that lost or repeated a part would not compare
  // equal.
  large.back() = '!';
  ASSERT_EQ(files.replace("large", large), std::nullopt);

  const FileContents start = files.read_start("large", kMost);
  EXPECT_EQ(start.status, Status::read);
  EXPECT_EQ(start.text.size(), kMost);
  EXPECT_TRUE(start.cut);
  const FileContents whole = files.read_start("large", 2 * kMost);
  EXPECT_EQ(whole.text, large);
  EXPECT_FALSE(whole.cut);
  EXPECT_EQ(files.read_start("nothing", kMost).status, Status::missing);

  EXPECT_EQ(files.copy("large", "large.copy"), std::nullopt);
  EXPECT_EQ(files.read("large.copy").text, large);
  EXPECT_EQ(files.copy("nothing", "nothing.copy"), "No such file or directory");
  // A copy that fails must not leave an empty file behind.
  EXPECT_EQ(files.read("nothing.copy").status, Status::missing);
}

TEST_F(FolderFilesTest, TheFileIsWholeAtEveryStepAndSyncedBeforeItChanges) {
  std::vector<std::string> steps;
  const auto note = [&](const std::string& call) {
    steps.push_back(call + " " + files.read("save").text);
    return 0;
  };

  EXPECT_EQ(replace_watched(note), std::nullopt);
  // Readers find "old" up to the rename, and the new text is synced before that. The last sync and
  // close come after it, when "newer" is already in place.
  EXPECT_THAT(steps, ElementsAre("open old", "open old", "write old", "write old", "fsync old",
                                 "close old", "rename old", "fsync newer", "close newer"));
}

TEST_F(FolderFilesTest, AnyFailureUpToTheRenameIsReportedAndLeavesOnlyTheOldFile) {
  bool reached_rename = false;
  // Each round fails the call after the one that failed before: the opens, the writes, the sync,
  // the close and at last the rename, which ends the loop.
  for (int failing = 0; !reached_rename; ++failing) {
    SCOPED_TRACE(failing);
    int calls = 0;
    const auto fail_one = [&](const std::string& call) {
      if (call == "rename") reached_rename = true;
      return calls++ == failing ? ENOSPC : 0;
    };

    ASSERT_EQ(replace_watched(fail_one), "No space left on device");
    EXPECT_EQ(files.read("save").text, "old");
    // One entry means that the temporary file was removed as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
}

TEST_F(FolderFilesTest, AnInterruptedWriteIsTakenUpAgain) {
  int writes = 0;
  const auto interrupt = [&](const std::string& call) {
    // Four bytes are written when the second write is interrupted, so the work has to resume at
    // the fifth. Starting over in the same file would leave "newenewer".
    return call == "write" && ++writes == 2 ? EINTR : 0;
  };

  EXPECT_EQ(replace_watched(interrupt), std::nullopt);
  EXPECT_EQ(files.read("save").text, "newer");
}

TEST_F(FolderFilesTest, TwoProcessesReplacingOneFileNeverLeaveItTornOrEmpty) {
  constexpr int kRounds = 300;
  // Each text is one letter repeated, so a mixture of both or a shortened one equals neither.
  const std::string mine(8192, 'm');
  const std::string theirs(8192, 't');
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    FolderFiles own(folder.path());
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) failed += own.replace("save", theirs) ? 1 : 0;
    // The child leaves by _exit() so that it runs nothing more of the test program, such as the
    // destructors of the fixture that it shares in copy.
    _exit(failed == 0 ? 0 : 1);
  }

  int failed = 0;
  int torn = 0;
  for (int round = 0; round < kRounds; ++round) {
    failed += files.replace("save", mine) ? 1 : 0;
    // The other process may be replacing the file at this very moment, and the read must still
    // find one whole text.
    const std::string text = files.read("save").text;
    torn += text == mine || text == theirs ? 0 : 1;
  }
  int status = 0;
  // Waits before the entries are counted, since a running child could still have its temporary
  // file there.
  waitpid(other, &status, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed to save";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FolderFilesTest, AFileThatIsALinkIsReplacedWhereTheLinkLeads) {
  const ScratchFolder elsewhere;
  ASSERT_EQ(FolderFiles(elsewhere.path()).replace("kept", "x"), std::nullopt);
  // A relative link to a file beside it, a link to a file in another folder, and a link to a file
  // that does not exist yet.
  const std::vector<std::pair<std::string, std::filesystem::path>> links = {
      {"beside", "save"}, {"away", elsewhere.path() / "kept"}, {"ahead", elsewhere.path() / "new"}};

  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    std::filesystem::create_symlink(target, folder.path() / name);
    ASSERT_EQ(files.replace(name, "through " + name), std::nullopt);
    // Renaming onto the link's own name would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / name));
    EXPECT_EQ(files.read(name).text, "through " + name);
  }
  // "save" and the three links here, "kept" and "new" in the other folder, so neither holds a
  // leftover temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 2);
}

TEST_F(FolderFilesTest, OneAtATimeClaimsTheFolderAndClearsAwayWhatDeadWritersLeft) {
  for (const char* leftover : {"save.3f9a.tmp", "savefile.ini.tmp"}) {
    ASSERT_EQ(files.replace(leftover, "half"), std::nullopt);
  }
  {
    // Holds its claim until the end of this block, and the second object is refused meanwhile.
    FolderFiles first(folder.path());
    ASSERT_TRUE(first.claim());
    EXPECT_FALSE(FolderFiles(folder.path()).claim());
    EXPECT_EQ(files.read("save").text, "old");
    EXPECT_EQ(files.read("save.3f9a.tmp").status, Status::missing);
    EXPECT_EQ(files.read("savefile.ini.tmp").status, Status::missing);
  }
  // The claim ended with the object that held it, so the folder is free again.
  EXPECT_TRUE(FolderFiles(folder.path()).claim());
}

}  // namespace
}  // namespace radidode
