#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace scenario::identity {

// Full paths of every file of one scenario, formed in this one place from
// the folder and the two identity strings, by plain concatenation.
struct ScenarioFileNames {
  std::string line_text;       // <line>_linea.txt
  std::string run_text;        // <line>_<train>-.txt
  std::string notes;           // <line>_<train>_note.txt
  std::string slow_order;      // <line>_<train>_rallentamenti.txt
  std::string train_sheet;     // <line>_<train>_scheda_treno.txt
  std::string line_data;       // <line>_linea.dat
  std::string scenario_table;  // <line>_<train>.sim
  std::string cell_file;       // <line>_<train>.dat
};

ScenarioFileNames scenario_file_names(std::string_view folder, std::string_view line_id,
                                      std::string_view train_number);

// The identity the names of the two description texts give, read back from
// the forms above: the line's from "<line>_linea.txt", the train's from
// "<line>_<train>-.txt" of that line. None where a name is not of its form
// or leaves the part empty. `name` is a file name without its folder.
std::optional<std::string> line_id_of_line_text(std::string_view name);
std::optional<std::string> train_number_of_run_text(std::string_view name,
                                                    std::string_view line_id);

// Every path of `names`, in the order of the struct.
std::array<const std::string*, 8> all_file_names(const ScenarioFileNames& names);

}  // namespace scenario::identity
