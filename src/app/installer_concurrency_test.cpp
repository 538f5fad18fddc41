// Two runs of the installer started together in its folder, many times
// over: both end well and the folder holds exactly the six files of a
// complete run.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "app/exit_status.h"
#include "child_process.h"
#include "test_support.h"

namespace scenario::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using scenario::testing::read_bytes;
using scenario::testing::run_process;
using scenario::testing::SpawnedProcess;
using scenario::testing::TempFolder;

// Each copied binary takes this name inside the folder it installs into, since run_installer
// installs beside its own executable.
const char kInstallerName[] = "scenario_installer";

// Maps each entry to its full bytes, so comparing two maps checks names and contents together.
std::map<std::string, std::string> files_in(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.entries())
    files[name] = read_bytes(folder.file(name));
  return files;
}

TEST(InstallerConcurrency, TwoRunsAtOnceInOneFolderBothInstallTheScenarioWhole) {
  TempFolder alone;
  // A single run in its own folder gives the reference contents, the installer's copy included.
  fs::copy_file(SCENARIO_INSTALLER, alone.file(kInstallerName));
  ASSERT_EQ(run_process(alone.file(kInstallerName), {}, alone.path().string()).status,
            kExitInstalled);
  const auto expected = files_in(alone);

  // Forty pairs raise the chance that the two processes overlap on the folder; the loop stops at
  // the first failing pair.
  for (int pair = 0; pair < 40; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    TempFolder folder;
    const std::string installer = folder.file(kInstallerName);
    fs::copy_file(SCENARIO_INSTALLER, installer);
    SpawnedProcess first(installer, {}, folder.path().string());
    SpawnedProcess second(installer, {}, folder.path().string());
    for (SpawnedProcess* run : {&first, &second}) {
      EXPECT_EQ(run->wait(2min), kExitInstalled) << run->standard_error();
      // Standard error must be exactly "Attendere\n", with no failure message after it.
      EXPECT_EQ(run->standard_error(), "Attendere\n");
    }
    EXPECT_TRUE(files_in(folder) == expected) << "the folder differs from a single run's";
    if (HasFailure())
      break;
  }
}

// The folder grants others write and execute but not read, and both processes run with privileges
// dropped. Matching the reference shows that every pair still succeeds and that no lock file is
// left behind.
TEST(InstallerConcurrency, InAFolderItMayWriteButNotReadTheRunsTakeTurnsThroughALockFile) {
  // The folder itself cannot be opened to be locked: the lock file serves,
  // and goes with the run that made it.
  TempFolder folder;
  const std::string installer = folder.file(kInstallerName);
  fs::copy_file(SCENARIO_INSTALLER, installer);
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_write |
                                     fs::perms::others_exec | fs::perms::group_write |
                                     fs::perms::group_exec);
  const testing::ProcessOptions as_nobody{.drop_privileges = true};
  TempFolder alone;
  fs::copy_file(SCENARIO_INSTALLER, alone.file(kInstallerName));
  ASSERT_EQ(run_process(alone.file(kInstallerName), {}, alone.path().string()).status,
            kExitInstalled);
  const auto expected = files_in(alone);
  // The same folder is reused across pairs, so each pair installs over the previous pair's
  // complete installation.
  for (int pair = 0; pair < 10; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    SpawnedProcess first(installer, {}, folder.path().string(), as_nobody);
    SpawnedProcess second(installer, {}, folder.path().string(), as_nobody);
    for (SpawnedProcess* run : {&first, &second})
      EXPECT_EQ(run->wait(2min), kExitInstalled) << run->standard_error();
    EXPECT_TRUE(files_in(folder) == expected) << "the folder differs from a single run's";
    if (HasFailure())
      break;
  }
}

}  // namespace
}  // namespace scenario::app
