// Installations and compiles started together into one folder, as real
// processes, many times over: each run compiles its own texts and the
// folder ends with whole sets of files, never a mix, and no run fails for
// the other's sake.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_support.h"
#include "tools/exit_codes.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using scenario::testing::read_bytes;
using scenario::testing::run_process;
using scenario::testing::SpawnedProcess;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// The tool under test, its path supplied by the SCENARIO_TOOL macro.
const std::string kTool = SCENARIO_TOOL;
// Each test races this many pairs of runs, each pair in a folder of its own, so that an
// interleaving that mixes files gets many chances to appear.
constexpr int kPairs = 40;

using FileBytes = std::map<std::string, std::string>;

// Not recursive: each entry is keyed by its file name alone. A subfolder or other non-regular
// entry is still listed, as "(not a file)", so it counts as a leftover in the comparisons.
FileBytes files_in(const fs::path& folder) {
  FileBytes files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? read_bytes(entry.path().string()) : "(not a file)";
  return files;
}

struct Ending {
  // Stays -1 for a process that did not end within the wait, through value_or(-1).
  int status = -1;
  std::string standard_error;
};

// Starts every command at once in `folder`, then waits for all of them.
std::vector<Ending> run_together(const std::vector<std::vector<std::string>>& commands,
                                 const std::string& folder) {
  std::vector<std::unique_ptr<SpawnedProcess>> running;
  // Every process is started before any is waited on, so all of them run at the same time. The
  // first word of each command is the program, and the rest are its arguments.
  for (const auto& command : commands) {
    running.push_back(std::make_unique<SpawnedProcess>(
        command.front(), std::vector<std::string>(command.begin() + 1, command.end()), folder));
  }
  std::vector<Ending> endings;
  for (const auto& process : running) {
    // Waits in the order of starting, up to two minutes for each process.
    const std::optional<int> status = process->wait(2min);
    endings.push_back({status.value_or(-1), process->standard_error()});
  }
  return endings;
}

// Two scenarios of one line identifier, each with its own line and train.
const std::string kLineA =
    "[generale]\r\nlunghezza percorso, 6000\r\n[curve]\r\npendenza, 0, 3\r\n[fine]\r\n";
// Differs from kLineA in route length and gradient, so the two scenarios' line data files differ,
// as the package test asserts before racing them.
const std::string kLineB =
    "[generale]\r\nlunghezza percorso, 5000\r\n[curve]\r\npendenza, 0, -4\r\n[fine]\r\n";
// A three-car run between two stations, the second at `end` metres. Scenario a uses run_text(6000,
// 90) and scenario b uses run_text(5000, 70), so each run ends at its own line's length.
std::string run_text(int end, int speed) {
  return "[generale]\r\nnumero vetture, 3\r\npercentuale massa frenata, 120\r\n"
         "velocita, 0, " +
         std::to_string(speed) +
         "\r\naderenza, 0, 90\r\n"
         "stazione, 0, 8, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 10, 0, COLLE ALTO\r\n"
         "stazione, " +
         std::to_string(end) +
         ", 2, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 19, 0, VALLE BASSA\r\n[fine]\r\n";
}

class TwoScenariosOfOneLine : public ::testing::Test {
 protected:
  // The texts go into the work folder, where every tool run starts, so commands can name them
  // relatively.
  void SetUp() override {
    write_bytes(work.file("a_linea.txt"), kLineA);
    write_bytes(work.file("b_linea.txt"), kLineB);
    write_bytes(work.file("a_corsa.txt"), run_text(6000, 90));
    write_bytes(work.file("b_corsa.txt"), run_text(5000, 70));
  }
  // Compiles scenario `which` ("a" or "b") under line id Colle_Valle and the given train into
  // `out`, a folder relative to the work folder.
  std::vector<std::string> compile(const std::string& which, const std::string& train,
                                   const std::string& out) {
    return {kTool,
            "compile",
            which + "_linea.txt",
            which + "_corsa.txt",
            "--line-id",
            "Colle_Valle",
            "--train",
            train,
            "--out",
            out};
  }
  TempFolder work;
};

// Builds both scenarios' installers into pacchetti, records what each installs when run alone,
// then runs both installers at once in a shared folder kPairs times.
TEST_F(TwoScenariosOfOneLine, PackagesStartedTogetherEachInstallTheirOwnScenario) {
  for (const auto& [which, train] : {std::pair{"a", "2417"}, std::pair{"b", "2418"}}) {
    const auto made = run_process(
        kTool,
        {"package", std::string(which) + "_linea.txt", std::string(which) + "_corsa.txt",
         "--line-id", "Colle_Valle", "--train", train, "-o", "pacchetti"},
        work.path().string());
    ASSERT_EQ(made.status, kExitOk) << made.standard_error;
  }
  const std::string a = "Colle_Valle_2417_installer";
  const std::string b = "Colle_Valle_2418_installer";
  // What each installs alone.
  std::map<std::string, FileBytes> alone;
  // Each installer is copied into an empty folder of its own and run there with no arguments,
  // which gives the reference set for that train.
  for (const std::string& package : {a, b}) {
    TempFolder folder;
    fs::copy_file(work.file("pacchetti/" + package), folder.file(package));
    ASSERT_EQ(run_process(folder.file(package), {}, folder.path().string()).status, 0);
    alone[package] = files_in(folder.path());
    // The copied installer is not one of the files it installs.
    alone[package].erase(package);
  }
  // Both packages write Colle_Valle_linea.dat. Unless their bytes differ, the check on that shared
  // file below could not tell whose it is.
  ASSERT_NE(alone[a]["Colle_Valle_linea.dat"], alone[b]["Colle_Valle_linea.dat"]);

  for (int pair = 0; pair < kPairs; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    TempFolder folder;
    for (const std::string& package : {a, b})
      fs::copy_file(work.file("pacchetti/" + package), folder.file(package));
    const auto endings = run_together({{folder.file(a)}, {folder.file(b)}}, folder.path().string());
    for (const Ending& ending : endings) {
      EXPECT_EQ(ending.status, 0) << ending.standard_error;
      // Each run must write exactly "Attendere\n" to standard error, so any further message from a
      // run fails the pair.
      EXPECT_EQ(ending.standard_error, "Attendere\n");
    }
    // Once the two installers are removed, what is left must be exactly the union of the two
    // reference sets.
    FileBytes left = files_in(folder.path());
    left.erase(a);
    left.erase(b);
    // Each train's files are those its package installs alone; the line's
    // data file is the one of whichever ran last, whole.
    std::set<std::string> names;
    for (const std::string& package : {a, b}) {
      for (const auto& [name, bytes] : alone[package]) {
        names.insert(name);
        if (name != "Colle_Valle_linea.dat") {
          EXPECT_TRUE(left[name] == bytes) << name << " is not " << package << "'s";
        }
      }
    }
    // The shared line data must equal one run's bytes in full; a blend of both matches neither.
    EXPECT_TRUE(left["Colle_Valle_linea.dat"] == alone[a]["Colle_Valle_linea.dat"] ||
                left["Colle_Valle_linea.dat"] == alone[b]["Colle_Valle_linea.dat"]);
    std::set<std::string> left_names;
    for (const auto& [name, bytes] : left)
      left_names.insert(name);
    EXPECT_EQ(left_names, names);  // no text, no temporary file, no lock
    // Stops at the first failing pair, so one broken interleaving is reported once rather than up
    // to kPairs times.
    if (::testing::Test::HasFailure())
      break;
  }
}

// Both compiles use train 2417, so all three output names coincide, and the folder must end
// holding exactly one run's set.
TEST_F(TwoScenariosOfOneLine, CompilesStartedTogetherLeaveOneScenariosWholeSet) {
  std::map<std::string, FileBytes> alone;
  // Each scenario is compiled alone into solo_a or solo_b to give the reference sets.
  for (const std::string which : {"a", "b"}) {
    const std::vector<std::string> command = compile(which, "2417", "solo_" + which);
    const auto done =
        run_process(command.front(), {command.begin() + 1, command.end()}, work.path().string());
    ASSERT_EQ(done.status, kExitOk) << done.standard_error;
    alone[which] = files_in(work.path() / ("solo_" + which));
  }
  // A whole set is three files.
  ASSERT_EQ(alone["a"].size(), 3u);
  // If the two sets were equal, a mixed folder could not be told apart from either of them.
  ASSERT_NE(alone["a"], alone["b"]);

  for (int pair = 0; pair < kPairs; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    const std::string out = "insieme_" + std::to_string(pair);
    // A fresh output folder is made for each pair before the runs start, so every pair begins with
    // an empty folder.
    fs::create_directory(work.path() / out);
    const auto endings =
        run_together({compile("a", "2417", out), compile("b", "2417", out)}, work.path().string());
    for (const Ending& ending : endings)
      EXPECT_EQ(ending.status, kExitOk) << ending.standard_error;
    const FileBytes left = files_in(work.path() / out);
    // Exact equality with one set means that a file from each run, a leftover temporary or lock
    // file, or a missing file all fail the pair.
    EXPECT_TRUE(left == alone["a"] || left == alone["b"]) << "a mixed set of files";
    if (::testing::Test::HasFailure())
      break;
  }
}

}  // namespace
}  // namespace scenario::tools
