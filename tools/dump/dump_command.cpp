/*
 * Runs the dump subcommand. It parses the arguments, takes the file kind from --kind or else from
 * the file name, and reads the file under a size limit chosen for that kind. It then decodes the
 * whole file into a variant and prints it as text or, with --json, as one JSON object. Line data
 * files also get shape warnings on `err` before any output. Usage, file and decode failures leave
 * as exceptions, so a refused file prints nothing.
 */
#include "tools/dump/dump_command.h"

#include <variant>

#include "authoring/binary_inputs.h"
#include "authoring/input_limits.h"
#include "platform/user_file.h"
#include "tools/command_line.h"
#include "tools/dump/cell_dump.h"
#include "tools/dump/plan_dump.h"
#include "tools/dump/table_dump.h"
#include "tools/exit_codes.h"

namespace scenario::tools {
namespace {

// Only the exact lower-case names are accepted; anything else is a usage error.
FileKind kind_from_option(const std::string& kind) {
  if (kind == "table")
    return FileKind::kTable;
  if (kind == "cells")
    return FileKind::kCells;
  if (kind == "plan")
    return FileKind::kPlan;
  throw UsageError("dump: --kind vuole table, cells o plan, non " + kind);
}

std::string_view kind_key(FileKind kind) {
  switch (kind) {
    case FileKind::kTable:
      return "table";
    case FileKind::kCells:
      return "cells";
    case FileKind::kPlan:
      return "plan";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::string_view kind_title(FileKind kind) {
  switch (kind) {
    case FileKind::kTable:
      return "tabella dello scenario";
    case FileKind::kCells:
      return "file delle celle";
    case FileKind::kPlan:
      return "dati di linea";
  }
  return "";
}

}  // namespace

FileKind kind_from_name(const std::string& path) {
  // "_linea.dat" is tested before ".dat" because such names also end in ".dat".
  if (path.ends_with("_linea.dat"))
    return FileKind::kPlan;
  if (path.ends_with(".sim"))
    return FileKind::kTable;
  if (path.ends_with(".dat"))
    return FileKind::kCells;
  throw UsageError("dump: dal nome di " + path +
                   " non si capisce il tipo di file; indicarlo con --kind table|cells|plan");
}

int run_dump(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandLine command(
      {.name = "dump", .options = {{"--kind"}}, .flags = {"--all", "--json"}, .arguments = 1},
      args);
  const std::string& path = command.arguments()[0];
  const auto option = command.value("--kind");
  // A --kind given on the command line overrides the name, so a file can be read as any kind.
  const FileKind kind = option ? kind_from_option(*option) : kind_from_name(path);
  const bool all = command.has("--all");
  // The kind picks the size limit before any byte is read.
  const std::string bytes =
      platform::read_user_file(path, kind == FileKind::kTable   ? authoring::kTableFileLimit
                                     : kind == FileKind::kCells ? authoring::kCellFileLimit
                                                                : authoring::kLineDataFileLimit);
  // Decoded whole before anything is printed: a refused file prints nothing.
  std::variant<records::HeaderTable, records::CellArray, records::PlanArray> contents;
  if (kind == FileKind::kTable)
    contents = authoring::decode_table(path, bytes);
  else if (kind == FileKind::kCells)
    contents = authoring::decode_cells(path, bytes);
  else
    contents = authoring::decode_plan(path, bytes);
  // Shape warnings go to `err` even with --json, so JSON output stays unmixed.
  if (const auto* plan = std::get_if<records::PlanArray>(&contents))
    authoring::warn_about_plan_shape(path, *plan, err);

  // --all matters in JSON only for line data; cells_json and table_json always write everything.
  if (command.has("--json")) {
    JsonWriter json(out);
    json.begin_object();
    json.member("file", path);
    json.member("kind", kind_key(kind));
    json.member("bytes", static_cast<std::int64_t>(bytes.size()));
    if (const auto* table = std::get_if<records::HeaderTable>(&contents))
      table_json(*table, json);
    else if (const auto* cells = std::get_if<records::CellArray>(&contents))
      cells_json(*cells, json);
    else
      plan_json(std::get<records::PlanArray>(contents), all, json);
    json.end_object();
    out << '\n';
    return kExitOk;
  }
  // The text heading, for example "file delle celle: x.dat (45 byte)".
  out << kind_title(kind) << ": " << path << " (" << bytes.size() << " byte)\n";
  if (const auto* table = std::get_if<records::HeaderTable>(&contents))
    list_table(*table, out);
  else if (const auto* cells = std::get_if<records::CellArray>(&contents))
    list_cells(*cells, all, out);
  else
    list_plan(std::get<records::PlanArray>(contents), all, out);
  return kExitOk;
}

}  // namespace scenario::tools
