/*
 * Exercises FolderLock against real temporary folders with threads standing in for runs, checking
 * both the exclusion and that every lock leaves the folder as empty as it found it.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "test_support.h"

namespace scenario::platform {
namespace {

using namespace std::chrono_literals;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

TEST(FolderLock, LocksTheFolderItselfAndWritesNothingInIt) {
  TempFolder folder;
  {
    const FolderLock lock(folder.path().string(), 1s);
    EXPECT_TRUE(lock.held());
    // On POSIX the folder itself is flocked, so no lock file appears even while the lock is held.
    EXPECT_TRUE(folder.entries().empty());
  }
  EXPECT_TRUE(folder.entries().empty());
}

TEST(FolderLock, ASecondRunWaitsItsBoundThenSaysTheFolderIsBusy) {
  TempFolder folder;
  const FolderLock first(folder.path().string(), 1s);
  const auto start = std::chrono::steady_clock::now();
  try {
    const FolderLock second(folder.path().string(), 300ms);
    ADD_FAILURE() << "the folder was taken twice";
  } catch (const FolderBusy& busy) {
    EXPECT_EQ(busy.path(), folder.path().string());
    EXPECT_EQ(busy.reason(),
              "cartella occupata da un'altra installazione o compilazione di scenari; atteso 300 "
              "millisecondi che finisse, invano");
  }
  // The refusal comes only after the whole 300 ms bound has been waited out.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_EQ(FolderBusy("f", 60s).reason(),
            "cartella occupata da un'altra installazione o compilazione di scenari; atteso 60 "
            "secondi che finisse, invano");
}

TEST(FolderLock, ASecondRunGoesOnAsSoonAsTheFirstLetsGo) {
  TempFolder folder;
  std::atomic<bool> first_done = false;
  std::atomic<bool> second_overlapped = false;
  auto first = std::make_unique<FolderLock>(folder.path().string(), 1s);
  std::thread second([&] {
    const FolderLock lock(folder.path().string(), 10s);
    // first_done is set before the first lock is released, so reading false here means the second
    // lock was taken while the first was still held.
    second_overlapped = !first_done;
  });
  // The pause lets the thread reach its wait on the held lock before the first lets go.
  std::this_thread::sleep_for(200ms);
  first_done = true;
  first.reset();
  second.join();
  EXPECT_FALSE(second_overlapped);
  EXPECT_TRUE(folder.entries().empty());
}

TEST(FolderLock, ManyRunsAtOnceHoldItOneAtATime) {
  TempFolder folder;
  std::atomic<int> inside = 0;
  std::atomic<int> most_inside = 0;
  std::vector<std::thread> runs;
  for (int i = 0; i < 8; ++i) {
    runs.emplace_back([&] {
      for (int round = 0; round < 10; ++round) {
        const FolderLock lock(folder.path().string(), 30s);
        // inside counts the current holders; any overlap of two threads would push most_inside
        // above 1.
        const int now = ++inside;
        most_inside = std::max(most_inside.load(), now);
        std::this_thread::sleep_for(1ms);
        --inside;
      }
    });
  }
  for (std::thread& run : runs)
    run.join();
  EXPECT_EQ(most_inside, 1);
  EXPECT_TRUE(folder.entries().empty());
}

TEST(FolderLock, AFolderThatCannotBeReadIsLockedThroughALockFileAndLeftClean) {
  // Only a user without root's rights sees the folder's mode.
  if (::geteuid() == 0)
    GTEST_SKIP() << "as root every folder can be read";
  TempFolder folder;
  // With write and search rights but no read right, the folder cannot be opened for flock, so the
  // lock falls back to the lock file inside it.
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
  {
    const FolderLock first(folder.path().string(), 1s);
    EXPECT_TRUE(first.held());
    EXPECT_THROW(FolderLock(folder.path().string(), 100ms), FolderBusy);
  }
  // Read right is restored so that entries() can list the folder; the lock file must be gone,
  // removed by the holder's destructor.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  EXPECT_TRUE(folder.entries().empty());
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsNotLockedAndWaitsForNothing) {
  TempFolder folder;
  // Opening the missing folder fails with ENOENT, so the constructor returns at once without a
  // lock and without waiting.
  const FolderLock missing(folder.file("missing"), 1s);
  EXPECT_FALSE(missing.held());
}

}  // namespace
}  // namespace scenario::platform
