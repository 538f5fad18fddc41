/*
 * Reads the binary files of a compiled scenario and decodes each with the records library's
 * decoder. Decoder errors are re-thrown as FileDecodeError naming the file. read_compiled_files
 * finds the table, cell and optional line data files by the installer's names, then warns about an
 * odd-shaped plan. Last, it checks that the files agree with each other and with the identity. Any
 * disagreements are thrown together in a single FileError that names the folder.
 */
#include "authoring/binary_inputs.h"

#include <stdexcept>

#include "authoring/input_limits.h"
#include "authoring/scenario_agreement.h"
#include "identity/file_names.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/user_file.h"
#include "records/cell_file_decoder.h"
#include "records/decode_error.h"
#include "records/line_data_file_decoder.h"
#include "records/table_file_decoder.h"
#include "text/cp1252.h"

namespace scenario::authoring {
namespace {

// Wraps any decoder: the DecodeError's offset and reason are kept and the path is added. Other
// exceptions pass through untouched.
template <typename Decode>
auto decode_file(const std::string& path, std::string_view bytes, Decode decode) {
  try {
    return decode(bytes);
  } catch (const records::DecodeError& error) {
    throw FileDecodeError(path, error.offset(), error.reason());
  }
}

// An identity given on the command line as the table holds it; one that
// Windows-1252 cannot hold stays as given, and no table holds it.
std::string table_text(const std::string& utf8) {
  // Catching the converter's invalid_argument lets the agreement check go ahead with the raw text
  // instead of the whole read throwing on the identity.
  try {
    return text::utf8_to_cp1252(utf8);
  } catch (const std::invalid_argument&) {
    return utf8;
  }
}

}  // namespace

// Each decode_* binds one records decoder to decode_file, so all three report decode errors the
// same way.
records::HeaderTable decode_table(const std::string& path, std::string_view bytes) {
  return decode_file(path, bytes, records::decode_table_file);
}

records::CellArray decode_cells(const std::string& path, std::string_view bytes) {
  return decode_file(path, bytes, records::decode_cell_file);
}

records::PlanArray decode_plan(const std::string& path, std::string_view bytes) {
  return decode_file(path, bytes, records::decode_line_data_file);
}

// Each reader caps the read at its own format's limit from input_limits.h. An unreadable file
// throws FileError before any decoding.
records::HeaderTable read_table_file(const std::string& path) {
  return decode_table(path, platform::read_user_file(path, kTableFileLimit));
}

records::CellArray read_cell_file(const std::string& path) {
  return decode_cells(path, platform::read_user_file(path, kCellFileLimit));
}

records::PlanArray read_line_data_file(const std::string& path) {
  return decode_plan(path, platform::read_user_file(path, kLineDataFileLimit));
}

void warn_about_plan_shape(const std::string& path, const records::PlanArray& plan,
                           std::ostream& warnings) {
  for (const std::string& departure : records::compiled_shape_departures(plan))
    warnings << "scenario_tool: " << path << ": avviso: " << departure << '\n';
}

CompiledFiles read_compiled_files(const std::string& folder, const std::string& line_id,
                                  const std::string& train, std::ostream& warnings) {
  // The file names are built from the folder and the identity as given (UTF-8).
  const identity::ScenarioFileNames names = identity::scenario_file_names(folder, line_id, train);
  // The table and the cells are both required and read first, so a failure of either throws before
  // the line data is looked at. The plan starts empty.
  CompiledFiles scenario{read_table_file(names.scenario_table), read_cell_file(names.cell_file),
                         std::nullopt};
  // The line data file is optional: only when something exists under its name is it read and its
  // shape warned about; otherwise the plan stays empty.
  if (platform::anything_named(names.line_data)) {
    scenario.plan = read_line_data_file(names.line_data);
    warn_about_plan_shape(names.line_data, *scenario.plan, warnings);
  }
  // The identity is converted to Windows-1252 so it can be compared with the bytes the table
  // holds.
  const std::vector<std::string> disagreements =
      scenario_disagreements(scenario, table_text(line_id), table_text(train));
  if (!disagreements.empty()) {
    // Every disagreement is listed in order, joined by "; ": two disagreements "X" and "Y" give
    // "…: X; Y". The message itself uses the UTF-8 identity.
    std::string reason =
        "i file di " + line_id + "_" + train + " non vengono da una stessa compilazione: ";
    for (std::size_t i = 0; i < disagreements.size(); ++i)
      reason += (i > 0 ? "; " : "") + disagreements[i];
    // The error names the folder rather than one file, since the disagreement lies between files.
    throw platform::FileError(folder, reason);
  }
  return scenario;
}

}  // namespace scenario::authoring
