/*
 * Implements the package command: it reads and accepts the line and run texts under the given
 * identity, reads the package bases, takes the three documents either from the --documents folder
 * or by rendering them from the compiled records, and only then writes one installer per base it
 * found. Every read, compile and refusal comes before ensure_folder, so any refusal leaves no
 * output folder behind. read_bases throws only when the base for the tool's own system is missing;
 * the other system's base is optional and its absence is only reported. Each installer is a base's
 * bytes turned into a program with the scenario by package::packaged_program.
 */
#include "tools/package/package_command.h"

#include <stdexcept>

#include "authoring/author_compile.h"
#include "authoring/author_scenario.h"
#include "authoring/input_limits.h"
#include "diagnostics/severity_policy.h"
#include "identity/file_names.h"
#include "package/package_format.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/user_file.h"
#include "text/line_list.h"
#include "tools/author_input.h"
#include "tools/command_line.h"
#include "tools/documents/document_refusal.h"
#include "tools/documents/run_documents.h"
#include "tools/documents/time_refusal.h"
#include "tools/exit_codes.h"
#include "tools/folders.h"
#include "tools/package/package_bases.h"
#include "tools/report/diagnostic_report.h"

namespace scenario::tools {
namespace {

// The two positional arguments are the line text and then the run text; "-o" and "--output" are
// one option, which run_package reads under "-o".
const CommandSpec kGrammar{
    .name = "package",
    .options = {{"--line-id"}, {"--train"}, {"--documents"}, {"--encoding"}, {"-o", "--output"}},
    .flags = {},
    .arguments = 2,
};

// The three documents as the author made them, under the installer's names.
void read_given_documents(const std::string& folder, const authoring::AuthorScenario& scenario,
                          package::ScenarioContent& content) {
  // The names come from the line id and the train number, so the files looked for are exactly
  // those the installer writes for this identity.
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(folder, scenario.line_id, scenario.train_number);
  for (const auto& [path, bytes] : {std::pair{&names.train_sheet, &content.train_sheet},
                                    std::pair{&names.slow_order, &content.slow_order},
                                    std::pair{&names.notes, &content.notes}}) {
    // Each file is checked before it is read, in the order train sheet, slow orders, notes, so the
    // first missing one is the one named; with only the train sheet present the slow orders' file
    // is reported.
    if (!platform::anything_named(*path)) {
      throw platform::FileError(*path,
                                "manca: --documents vuole la scheda treno, i rallentamenti e le "
                                "note con i nomi che dà loro l'installatore");
    }
    *bytes = platform::read_user_file(*path, authoring::kDocumentLimit);
  }
}

// The package base's bytes, refused when it is already a package.
std::string read_base(const std::string& path) {
  // A file that already ends with a package trailer is an installer, not a base, so it is refused
  // rather than packaged again.
  std::string bytes = platform::read_file(path);
  if (package::ends_with_trailer(bytes))
    throw platform::FileError(path, "è già un pacchetto, non la base di un pacchetto");
  return bytes;
}

// The bases to make packages from, read: the one of the system the tool
// runs on always, the other where it lies beside the tool or was built.
struct PackageBases {
  std::optional<std::string> linux_base;
  std::optional<std::string> windows_base;
};
PackageBases read_bases() {
  PackageBases bases;
  // Both systems are looked up, but only a missing base for tool_system() stops the command; on
  // Linux a missing Windows base just leaves windows_base empty, and run_package reports it later.
  for (const PackageSystem system : {PackageSystem::kLinux, PackageSystem::kWindows}) {
    const std::optional<std::string> path = package_base(system);
    if (!path && system == tool_system()) {
      throw platform::FileError(package_base_name(system),
                                "non trovata accanto a scenario_tool né dove la compila la "
                                "build: senza di essa non si fa un pacchetto");
    }
    if (path)
      (system == PackageSystem::kLinux ? bases.linux_base : bases.windows_base) = read_base(*path);
  }
  return bases;
}

void write_package(const std::string& target, const std::string& base,
                   const package::ScenarioContent& content) {
  const std::string program = package::packaged_program(base, content);
  platform::replace_file(
      target, [&](platform::OutputFile& out) { out.write(program); }, platform::FileKind::kProgram);
}

}  // namespace

int run_package(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandLine command(kGrammar, args);
  const std::string& line_text = command.arguments()[0];
  const std::string& run_text = command.arguments()[1];
  const authoring::Identity identity = identity_option("package", command);
  const std::string& line_id = identity.line_id;
  const std::string& train = identity.train_number;
  const std::string out_folder = command.required("-o");

  // Everything read and made before anything is written: a refusal (an
  // identity the installer would refuse among them) leaves no package
  // behind.
  const authoring::AuthorScenario scenario = accepted(
      "package", authoring::read_author_scenario(line_text, run_text, {line_id, train},
                                                 encoding_option(command.value("--encoding"))));
  // The bases are read after the texts are accepted but before anything is written, so a missing
  // base stops the command without creating a folder.
  const PackageBases bases = read_bases();
  package::ScenarioContent content{.line_id = line_id,
                                   .train_number = train,
                                   .line_text = scenario.line_text.bytes(),
                                   .run_text = scenario.run_text.bytes(),
                                   .notes = {},
                                   .slow_order = {},
                                   .train_sheet = {}};
  // With --documents the three files fill the empty fields here; without it they are rendered
  // further down, once the texts have compiled.
  if (const auto folder = command.value("--documents"))
    read_given_documents(*folder, scenario, content);

  const authoring::CompiledScenario compiled = authoring::compile_author_scenario(scenario, 1);
  const TextNames names{line_text, run_text};
  // Diagnostics are printed even when packaging goes ahead, so warnings still reach err.
  if (!compiled.diagnostics.diagnostics.empty())
    print_diagnostics(compiled.diagnostics, names, err);
  // A nonzero code is the error the texts record; "velocita, 0, l00" gives 25 and the message "i
  // testi registrano l'errore 25".
  if (compiled.records.state.error_code != 0) {
    out << "nessun pacchetto scritto: i testi registrano l'errore "
        << compiled.records.state.error_code << '\n';
    return kExitErrorRecorded;
  }
  // Errors that the installer does not record but that lose text also stop packaging, with the
  // same exit status.
  if (diagnostics::tool_error_count(compiled.diagnostics) > 0) {
    out << "nessun pacchetto scritto: i testi hanno errori che l'installatore non registra ma che "
           "perdono ciò che vi è scritto\n";
    return kExitErrorRecorded;
  }

  // The documents are made only when none were given: refusal_of_times is checked first, then
  // run_documents may throw DocumentRefusal, and both paths print the same advice and write
  // nothing.
  if (!command.value("--documents")) {
    if (const auto refusal = refusal_of_times(compiled.diagnostics, run_text)) {
      err << *refusal << '\n';
      out << "nessun pacchetto scritto: i documenti non si possono fare per questa corsa "
             "(scenario_tool documents, poi --documents)\n";
      return kExitErrorRecorded;
    }
    try {
      const RunDocuments documents =
          run_documents(compiled.records, {.run_text = run_text, .sheet = {}, .notes = {}});
      content.train_sheet = text::render_lines(documents.train_sheet);
      content.slow_order = text::render_lines(documents.slow_order);
      content.notes = text::render_lines(documents.notes);
    } catch (const DocumentRefusal& refusal) {
      err << refusal.what() << '\n';
      out << "nessun pacchetto scritto: i documenti non si possono fare per questa corsa "
             "(scenario_tool documents, poi --documents)\n";
      return kExitErrorRecorded;
    }
  }

  // This is the first write, and every refusal above returns or throws before it.
  ensure_folder(out_folder);
  // For "Colle_Valle" and train "2417" this is out/Colle_Valle_2417_installer; the Windows
  // installer gets ".exe" appended to the same name.
  const std::string target = platform::join_path(out_folder, line_id + "_" + train + "_installer");
  // Because read_bases requires the tool's own base, linux_base can be empty only when the tool
  // runs on Windows.
  if (bases.linux_base) {
    write_package(target, *bases.linux_base, content);
    out << "scritto " << target << '\n';
  } else {
    out << "nessun installatore per Linux: manca " << package_base_name(PackageSystem::kLinux)
        << " accanto a scenario_tool\n";
  }
  if (bases.windows_base) {
    write_package(target + ".exe", *bases.windows_base, content);
    out << "scritto " << target << ".exe\n";
  } else {
    out << "nessun installatore per Windows: manca " << package_base_name(PackageSystem::kWindows)
        << " (cmake --preset windows && cmake --build --preset windows)\n";
  }
  // kExitOk is returned even when one of the two installers was skipped for lack of its base.
  return kExitOk;
}

}  // namespace scenario::tools
