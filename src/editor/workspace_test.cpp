/*
 * Exercises Workspace against a FakeDisk whose two callbacks supply the partner texts and folder
 * listings, so each test decides which texts exist only on disk and which are open. Open texts are
 * the built-in Windows-1252 texts converted to UTF-8, and the results of diagnostics_of,
 * scenario_of and affected_by are compared with what check_scenario finds on the same bytes or
 * with paths expected by name.
 */
#include "editor/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "line/builtin_line.h"
#include "run/builtin_run_text.h"
#include "text/cp1252.h"
#include "text/line_list.h"

namespace scenario::editor {
namespace {

using diagnostics::Diagnostic;

const std::string kLinePath = "/s/Velbrio_Dolvena_linea.txt";
const std::string kRunPath = "/s/Velbrio_Dolvena_30527-.txt";

std::string builtin_line_text() {
  return text::render_lines(line::builtin_line());
}
std::string builtin_run_text() {
  return text::render_lines(run::builtin_run_text());
}

// A disk holding the files of `files` (path, Windows-1252 bytes).
struct FakeDisk {
  std::map<std::string, std::string> files;

  // Both callbacks capture this, so the FakeDisk must outlive the Workspace and stay where it is;
  // files added after this call are still seen.
  Workspace workspace() {
    return Workspace(
        [this](const std::string& path) -> std::optional<std::string> {
          const auto it = files.find(path);
          return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        [this](const std::string& folder) {
          std::vector<std::string> paths;
          for (const auto& [path, bytes] : files) {
            if (folder_of(path) == folder)
              paths.push_back(path);
          }
          return paths;
        });
  }
};

// "id@line:column" of each finding.
std::vector<std::string> places(const std::vector<Diagnostic>& found) {
  // Only id, line and column are compared, so findings with different messages at the same place
  // count as equal.
  std::vector<std::string> out;
  for (const Diagnostic& d : found)
    out.push_back(d.id + "@" + std::to_string(d.line) + ":" + std::to_string(d.column));
  return out;
}

std::size_t errors_in(const std::vector<Diagnostic>& found) {
  return static_cast<std::size_t>(std::count_if(
      found.begin(), found.end(),
      [](const Diagnostic& d) { return d.severity == diagnostics::Severity::kError; }));
}

// The built-in run with its first speed row's speed made 23 km/h.
std::string faulty_run_text() {
  std::string run = builtin_run_text();
  const std::size_t speed = run.find("velocit");
  EXPECT_NE(speed, std::string::npos);
  // The field replaced starts after the second comma following the first "velocit" and ends before
  // the next comma or carriage return.
  const std::size_t comma = run.find(',', run.find(',', speed) + 1);
  run.replace(comma + 1, run.find_first_of(",\r", comma + 1) - comma - 1, "23");
  return run;
}

TEST(Workspace, ARunOpenBesideItsLineOnDiskIsCheckedAsCheckChecksThem) {
  // Only the line text is on disk, so the run's line partner must be found through the folder
  // lister and read as bytes.
  FakeDisk disk{{{kLinePath, builtin_line_text()}}};
  Workspace workspace = disk.workspace();
  workspace.open(kRunPath, text::cp1252_to_utf8(faulty_run_text()), 1);
  const diagnostics::CheckOutcome check = diagnostics::check_scenario(
      {builtin_line_text(), faulty_run_text(), "Velbrio_Dolvena", "30527"}, 100);
  // The check reports findings of both texts, and diagnostics_of for the run gives only those of
  // the run text, so only those are kept.
  std::vector<Diagnostic> of_run;
  for (const Diagnostic& d : check.diagnostics) {
    if (d.text == records::SourceText::kRun)
      of_run.push_back(d);
  }
  ASSERT_FALSE(of_run.empty());
  EXPECT_EQ(places(workspace.diagnostics_of(kRunPath)), places(of_run));
  const std::optional<Workspace::Scenario> scenario = workspace.scenario_of(kRunPath);
  ASSERT_TRUE(scenario);
  EXPECT_EQ(scenario->line_path, kLinePath);
  EXPECT_EQ(scenario->train_number, "30527");
}

TEST(Workspace, AnEditOfTheLineReachesEveryOpenRunOfIt) {
  FakeDisk disk;
  Workspace workspace = disk.workspace();
  workspace.open(kLinePath, text::cp1252_to_utf8(builtin_line_text()), 1);
  workspace.open(kRunPath, text::cp1252_to_utf8(builtin_run_text()), 1);
  workspace.open("/s/Velbrio_Dolvena_2-.txt", text::cp1252_to_utf8(builtin_run_text()), 1);
  // Same name form in another folder: not part of the scenario, so neither list holds it.
  workspace.open("/other/Velbrio_Dolvena_3-.txt", "", 1);
  // Open runs follow the line in path order: "_2-" sorts before "_30527-" because '2' precedes
  // '3'.
  EXPECT_EQ(workspace.affected_by(kLinePath),
            (std::vector<std::string>{kLinePath, "/s/Velbrio_Dolvena_2-.txt", kRunPath}));
  EXPECT_EQ(workspace.affected_by(kRunPath), (std::vector<std::string>{kRunPath, kLinePath}));
  EXPECT_EQ(errors_in(workspace.diagnostics_of(kRunPath)), 0u);

  // The line made 90 km long: a station of the run beyond its track is an error now.
  const std::string& line = workspace.find(kLinePath)->content;
  // The built-in line text must contain "97000"; the change's offsets are bytes of the UTF-8
  // content.
  const std::size_t digits = line.find("97000");
  ASSERT_TRUE(workspace.change(kLinePath, {{digits, digits + 5, "90000"}}, 2));
  EXPECT_EQ(workspace.find(kLinePath)->version, 2);
  EXPECT_GT(errors_in(workspace.diagnostics_of(kRunPath)), 0u);
  // An end far past the content is refused, as is a change of a path never opened.
  EXPECT_FALSE(workspace.change(kLinePath, {{0, 1u << 30, ""}}, 3));
  EXPECT_FALSE(workspace.change("/s/mai_aperto_linea.txt", {{0, 0, "x"}}, 3));
}

TEST(Workspace, UnrepresentableCharactersAndTextsOfNoScenario) {
  FakeDisk disk{{{kLinePath, builtin_line_text()}}};
  Workspace workspace = disk.workspace();
  std::string run = text::cp1252_to_utf8(builtin_run_text());
  run.insert(0, "\xE2\x9C\x93");  // "✓" before "[generale]"'s line
  workspace.open(kRunPath, run, 1);
  const std::vector<Diagnostic> found = workspace.diagnostics_of(kRunPath);
  ASSERT_FALSE(found.empty());
  // Character findings come after the check's own, so the last one is the inserted character at
  // the first line and column.
  EXPECT_EQ(places(found).back(), "unrepresentable_character@1:1");
  workspace.open("/s/appunti.txt", "\xE2\x9C\x93", 1);
  // "appunti.txt" names no scenario, so not even the character Windows-1252 cannot hold is
  // reported.
  EXPECT_TRUE(workspace.diagnostics_of("/s/appunti.txt").empty());
  workspace.close(kRunPath);
  EXPECT_EQ(workspace.find(kRunPath), nullptr);
  EXPECT_TRUE(workspace.diagnostics_of(kRunPath).empty());
}

}  // namespace
}  // namespace scenario::editor
