/*
 * Forms every file path of a scenario from its folder and two identity strings, and reads the
 * identity back from the names of the two description texts. Both directions share the same suffix
 * constants, so forming and reading back stay in step.
 */
#include "identity/file_names.h"

#include "platform/paths.h"

namespace scenario::identity {
namespace {

constexpr std::string_view kLineTextEnd = "_linea.txt";
constexpr std::string_view kRunTextEnd = "-.txt";

}  // namespace

ScenarioFileNames scenario_file_names(std::string_view folder, std::string_view line_id,
                                      std::string_view train_number) {
  const std::string line(line_id);
  const std::string run = line + "_" + std::string(train_number);
  auto in_folder = [&](const std::string& name) { return platform::join_path(folder, name); };
  return {
      .line_text = in_folder(line + std::string(kLineTextEnd)),
      .run_text = in_folder(run + std::string(kRunTextEnd)),
      .notes = in_folder(run + "_note.txt"),
      .slow_order = in_folder(run + "_rallentamenti.txt"),
      .train_sheet = in_folder(run + "_scheda_treno.txt"),
      .line_data = in_folder(line + "_linea.dat"),
      .scenario_table = in_folder(run + ".sim"),
      .cell_file = in_folder(run + ".dat"),
  };
}

// The pointers point into `names` and are valid only while it lives.
std::array<const std::string*, 8> all_file_names(const ScenarioFileNames& names) {
  return {&names.line_text,   &names.run_text,  &names.notes,          &names.slow_order,
          &names.train_sheet, &names.line_data, &names.scenario_table, &names.cell_file};
}

std::optional<std::string> line_id_of_line_text(std::string_view name) {
  // "<=" rejects a name that is only the suffix, which would leave the line id empty.
  if (name.size() <= kLineTextEnd.size() || !name.ends_with(kLineTextEnd))
    return std::nullopt;
  return std::string(name.substr(0, name.size() - kLineTextEnd.size()));
}

// The line id may itself hold underscores, so the train number is cut out by the known line id,
// not split at an underscore. Example: "Velbrio_Dolvena_30527-.txt" is 26 bytes; with the 16-byte
// prefix and the 5-byte end, substr(16, 5) gives "30527".
std::optional<std::string> train_number_of_run_text(std::string_view name,
                                                    std::string_view line_id) {
  const std::string prefix = std::string(line_id) + "_";
  if (name.size() <= prefix.size() + kRunTextEnd.size() || !name.starts_with(prefix) ||
      !name.ends_with(kRunTextEnd))
    return std::nullopt;
  return std::string(name.substr(prefix.size(), name.size() - prefix.size() - kRunTextEnd.size()));
}

}  // namespace scenario::identity
