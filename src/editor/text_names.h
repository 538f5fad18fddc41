#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scenario::editor {

// What a text is, by its file name, as the installer names the two texts
// of a scenario: LINE_linea.txt is the line text, LINE_TRAIN-.txt a run
// text of that line. Any other name is neither.
enum class TextRole { kLine, kRun, kOther };

TextRole role_of(const std::string& path);

// The line identifier a line text's name gives ("Velbrio_Dolvena" of
// ".../Velbrio_Dolvena_linea.txt"); none for any other name.
std::optional<std::string> line_id_of_line_text(const std::string& path);

// Whether `run_path` names a run text of the line `line_id` (its name is
// LINE_TRAIN-.txt with a train number of at least one character), and if so
// the train number.
std::optional<std::string> train_number_of(const std::string& run_path, const std::string& line_id);

// The folder of a text and the path of a file named `name` beside it.
std::string folder_of(const std::string& path);
std::string beside(const std::string& path, const std::string& name);

// The line text a run text belongs to: of the candidate line texts in the
// run's folder (open ones and those on disk), the one whose identifier is
// the longest that the run's name starts with; else the name cut at its
// last "_" before the train number.
struct RunIdentity {
  std::string line_id;
  std::string train_number;
  std::string line_path;
};
std::optional<RunIdentity> identity_of_run(const std::string& run_path,
                                           const std::vector<std::string>& line_candidates);

}  // namespace scenario::editor
