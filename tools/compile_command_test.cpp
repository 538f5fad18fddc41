// `compile` on small broken texts, one per error code, and on good ones.

#include <gtest/gtest.h>

#include <filesystem>

#include <map>

#include "compiler/error_codes.h"
#include "diagnostics/compile_trace.h"
#include "finish/memorizza_percorso.h"
#include "records/cell_file.h"
#include "records/line_data_file.h"
#include "records/little_endian_writer.h"
#include "records/table_file.h"
#include "test_support.h"
#include "tools/exit_codes.h"
#include "tools/test_texts.h"
#include "tools/tool_test_support.h"

namespace scenario::tools {
namespace {

using scenario::testing::read_bytes;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;
using namespace test_texts;

// The bytes the installer's path writes for two texts, compiled in memory
// (memorizza_percorso without its files), with or without an observer.
struct InstallerBytes {
  // The compiler's recorded state, whose error code, position and line the first test compares,
  // copied out of the records after compiling.
  records::CompileState state;
  finish::Outcome outcome = finish::Outcome::kNoTrack;
  std::map<std::string, std::string> files;  // by suffix: "_linea.dat", ".sim", ".dat"
};
// Compiles the two texts the way the installer does, with the fixed identity Prova and 123, then
// encodes the three binary files into memory. An observer, if given, is handed to the compiler.
InstallerBytes installer_bytes(const std::string& line, const std::string& run,
                               compiler::CompileObserver* observer = nullptr) {
  records::ScenarioRecords records;
  records.line_id = "Prova";
  records.train_number = "123";
  std::int32_t j = 1;
  InstallerBytes bytes;
  bytes.outcome = finish::compile_and_complete(
      records, {compiler::DescriptionText{"l", line}, compiler::DescriptionText{"r", run}}, j,
      observer);
  bytes.state = records.state;
  // Only a complete compile is encoded; any other outcome leaves files empty, which the first test
  // reads as no binary files written.
  if (bytes.outcome != finish::Outcome::kComplete)
    return bytes;
  using records::ByteConsumer;
  // The line data is collected through a placed-byte consumer, and the table and cell files
  // through plain byte consumers. Each file ends up as one string keyed by its suffix.
  bytes.files["_linea.dat"] =
      records::collect_placed_bytes([&](const records::PlacedByteConsumer& out) {
        records::encode_line_data_file(*records.plan, out);
      });
  bytes.files[".sim"] = records::collect_bytes(
      [&](const ByteConsumer& out) { records::encode_table_file(records.header, out); });
  bytes.files[".dat"] = records::collect_bytes(
      [&](const ByteConsumer& out) { records::encode_cell_file(records.cells, out); });
  return bytes;
}

// Every faulty text compiled both ways, by the installer's path and by
// `compile`, and once more with the diagnostics listening: the same code
// and position, and with --write-on-error the same bytes; by default
// `compile` holds a partial scenario back.
TEST(CompileCommand, RecordsWhatTheInstallerRecordsAndHoldsAPartialScenarioBack) {
  // Each case of faulty_texts carries the two texts, the code they must record and whether the
  // installer still writes files for them.
  for (const FaultyTexts& c : faulty_texts()) {
    SCOPED_TRACE("case " + c.name);
    const InstallerBytes installer = installer_bytes(c.line, c.run);
    EXPECT_EQ(installer.state.error_code, c.code);
    diagnostics::CompileTrace trace;
    // The same texts with a CompileTrace listening must give the same code, position, line and
    // bytes, so observing changes nothing the installer would write.
    const InstallerBytes observed = installer_bytes(c.line, c.run, &trace);
    EXPECT_EQ(observed.state.error_code, installer.state.error_code);
    EXPECT_EQ(observed.state.error_position, installer.state.error_position);
    EXPECT_EQ(observed.state.line, installer.state.line);
    EXPECT_EQ(observed.files, installer.files);

    TempFolder folder;
    write_bytes(folder.file("linea.txt"), c.line);
    write_bytes(folder.file("corsa.txt"), c.run);
    // The fixed identity Prova and 123 matches installer_bytes, so the file names below line up
    // with its suffixes.
    const std::vector<std::string> args = {"compile",
                                           folder.file("linea.txt"),
                                           folder.file("corsa.txt"),
                                           "--line-id",
                                           "Prova",
                                           "--train",
                                           "123",
                                           "--out",
                                           folder.file("out")};
    const ToolRun held = run_tool_here(args);
    EXPECT_EQ(held.status, kExitErrorRecorded);
    // Nothing written: not even the out folder is made.
    EXPECT_FALSE(std::filesystem::exists(folder.file("out")));
    // The diagnostics on err must name the case's code in the form ": errore N: ".
    EXPECT_NE(held.err.find(": errore " + std::to_string(c.code) + ": "), std::string::npos)
        << held.err;
    // There are two summaries. When the installer would have written files, the tool names the
    // code and points to --write-on-error; otherwise it only says that no file was written.
    EXPECT_EQ(held.out, c.files_written
                            ? "nessun file binario scritto: è registrato l'errore " +
                                  std::to_string(c.code) +
                                  " (quelli già presenti restano come erano; con "
                                  "--write-on-error sono scritti come li scrive l'installatore)\n"
                            : "nessun file binario scritto (quelli già presenti restano come "
                              "erano)\n");

    std::vector<std::string> writing = args;
    writing.push_back("--write-on-error");
    // This is the same run with --write-on-error. It must give the same status and the same
    // diagnostics, but now the files on disk must equal the installer's bytes.
    const ToolRun written = run_tool_here(writing);
    EXPECT_EQ(written.status, kExitErrorRecorded);
    EXPECT_EQ(written.err, held.err);
    std::map<std::string, std::string> files;
    for (const auto& [suffix, bytes] : installer.files) {
      // The line data takes the line id only, as Prova_linea.dat, while the .sim and .dat files
      // take both id and train, as Prova_123.sim and Prova_123.dat.
      const std::string name = suffix == "_linea.dat" ? "Prova_linea.dat" : "Prova_123" + suffix;
      EXPECT_EQ(read_bytes(folder.file("out/" + name)), bytes) << name;
    }
    // The case's files_written flag must match whether the installer's path encoded any files;
    // when it encoded none, the loop just before checks nothing.
    EXPECT_EQ(installer.files.empty(), !c.files_written);
    // The author's texts are left as they were.
    EXPECT_EQ(read_bytes(folder.file("linea.txt")), c.line);
    EXPECT_EQ(read_bytes(folder.file("corsa.txt")), c.run);
  }
}

// In JSON mode everything goes to out and err stays empty, even when an error is recorded.
TEST(CompileCommand, JsonGivesEachPartApart) {
  TempFolder folder;
  write_bytes(folder.file("l.txt"), line_text());
  // Two signals at 2000 m fall in the same cell, which records code 16.
  write_bytes(folder.file("r.txt"), run_text({signal(2000), signal(2000)}));
  const std::string out = folder.file("o");
  const ToolRun run =
      run_tool_here({"compile", folder.file("l.txt"), folder.file("r.txt"), "--json", "--line-id",
                     "P", "--train", "1", "--out", out, "--no-line-data", "--write-on-error"});
  EXPECT_EQ(run.status, kExitErrorRecorded);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "{\"code\":16,\"position\":2000,\"km\":\"2+000\",\"file\":\"" +
                         folder.file("r.txt") +
                         "\",\"line\":6,\"meaning\":\"la cella del segnale è già occupata\","
                         "\"files\":[\"" +
                         out + "/P_1.sim\",\"" + out + "/P_1.dat\"],\"diagnostics\":[{\"file\":\"" +
                         folder.file("r.txt") +
                         "\",\"line\":6,\"column\":10,\"end_column\":13,\"severity\":\"errore\","
                         "\"code\":16,\"id\":\"signal_cell_taken\",\"message\":\"il segnale a 2000 "
                         "m va nella cella 41 (km 2+050), già occupata dal segnale della riga 5 "
                         "del testo della corsa\",\"suggestion\":null,\"related\":[{\"file\":\"" +
                         folder.file("r.txt") +
                         "\",\"line\":5,\"column\":10,\"end_column\":13,\"message\":\"il "
                         "segnale a 2000 m occupa la cella 41 (km 2+050)\"}],\"fixes\":[]}],"
                         "\"errors\":1,\"warnings\":0,"
                         "\"notes\":0,\"folded\":0,\"left_out\":0,\"stopped\":false}\n");

  // With a good run text the same folder gets all three files, line data first, and every field
  // that describes an error is null.
  write_bytes(folder.file("r.txt"), run_text());
  const ToolRun clean = run_tool_here({"compile", folder.file("l.txt"), folder.file("r.txt"),
                                       "--json", "--line-id", "P", "--train", "1", "--out", out});
  EXPECT_EQ(clean.status, kExitOk);
  EXPECT_EQ(clean.out,
            "{\"code\":0,\"position\":null,\"km\":null,\"file\":null,\"line\":null,"
            "\"meaning\":null,\"files\":[\"" +
                out + "/P_linea.dat\",\"" + out + "/P_1.sim\",\"" + out +
                "/P_1.dat\"],\"diagnostics\":[],\"errors\":0,\"warnings\":0,\"notes\":0,\"folded\":"
                "0,\"left_out\":0,\"stopped\":false}\n");
}

// Each case has one fault in its words or files. Every case must give the usage-or-file status,
// print nothing on out and begin err with the given message.
TEST(CompileCommand, RefusesWhatItCannotCompileWithoutTouchingAnything) {
  TempFolder folder;
  write_bytes(folder.file("l.txt"), line_text());
  write_bytes(folder.file("r.txt"), run_text());
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string l = folder.file("l.txt");
  const std::string r = folder.file("r.txt");
  const std::string missing = folder.file("manca.txt");
  // In the too-long case, 240 bytes of id plus "_", "1" and "_rallentamenti.txt" add up to the 260
  // the message names. Three cases pass characters with no Windows-1252 form, and an empty --train
  // and an unknown option are refused as well.
  const Case cases[] = {
      {{"compile", missing, r, "--line-id", "P", "--train", "1", "--out", folder.file("o")},
       "scenario_tool: " + missing + ": lettura non riuscita: No such file or directory\n"},
      {{"compile", l, "--line-id", "P", "--train", "1"},
       "scenario_tool: compile: servono 2 argomenti, ne sono stati dati 1\n"},
      {{"compile", l, r, "--line-id", "a/b", "--train", "1"},
       "scenario_tool: compile: --line-id contiene /, che un nome di file non può contenere: "
       "a/b\n"},
      {{"compile", l, r, "--line-id", "P", "--train", "1\t2"},
       "scenario_tool: compile: --train contiene un carattere di controllo: 1\\x092\n"},
      {{"compile", l, r, "--line-id", "P\x1B[2J", "--train", "1"},
       "scenario_tool: compile: --line-id contiene un carattere di controllo: P\\x1B[2J\n"},
      {{"compile", l, r, "--line-id", std::string(240, 'L'), "--train", "1"},
       "scenario_tool: compile: --line-id e --train formano nomi di file troppo lunghi: il più "
       "lungo ha 260 byte, 278 mentre è scritto, e un nome di file ne ha al massimo 255\n"},
      {{"compile", l, r, "--line-id", "Ω", "--train", "1"},
       "scenario_tool: compile: --line-id non è rappresentabile in Windows-1252 (il carattere "
       "U+03A9 non ha forma in Windows-1252): Ω\n"},
      {{"compile", l, r, "--line-id", "P", "--train", "1✓"},
       "scenario_tool: compile: --train non è rappresentabile in Windows-1252 (il carattere "
       "U+2713 non ha forma in Windows-1252): 1✓\n"},
      {{"compile", l, r, "--line-id", "P", "--train", "\xF0\x9F\x9A\x82"},
       "scenario_tool: compile: --train non è rappresentabile in Windows-1252 (il carattere "
       "U+1F682 non ha forma in Windows-1252): \xF0\x9F\x9A\x82\n"},
      {{"compile", l, r, "--line-id", "P", "--train", ""},
       "scenario_tool: compile: --train è vuoto\n"},
      {{"compile", l, r, "--line-id", "P", "--train", "1", "--colore", "x"},
       "scenario_tool: compile: opzione sconosciuta: --colore\n"},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_tool_here(c.args);
    EXPECT_EQ(run.status, kExitUsageOrFile);
    // Only a prefix is checked, because err goes on after the message, as the identity test below
    // shows with its help hint.
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Not even the out folder o was made, and the texts were left untouched.
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"l.txt", "r.txt"}));
}

// The same tab in --line-id, shown escaped as \x09, is refused by all four commands with the same
// message and the help hint, before anything is written.
TEST(IdentityRule, EveryCommandRefusesWhatTheInstallerRefusesInTheSameWords) {
  TempFolder folder;
  write_bytes(folder.file("l.txt"), line_text());
  write_bytes(folder.file("r.txt"), run_text());
  const std::string l = folder.file("l.txt");
  const std::string r = folder.file("r.txt");
  const std::string out = folder.file("o");
  for (const char* command : {"compile", "documents", "check", "package"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args = {command, l, r, "--line-id", "Colle\tValle", "--train", "1"};
    // package names its folder with -o and compile and documents use --out, while check writes
    // nothing and gets no folder.
    if (std::string(command) == "package")
      args.insert(args.end(), {"-o", out});
    else if (std::string(command) != "check")
      args.insert(args.end(), {"--out", out});
    const ToolRun run = run_tool_here(args);
    EXPECT_EQ(run.status, kExitUsageOrFile);
    EXPECT_EQ(run.err, std::string("scenario_tool: ") + command +
                           ": --line-id contiene un carattere di controllo: Colle\\x09Valle\n"
                           "scenario_tool --help spiega l'uso.\n");
  }
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"l.txt", "r.txt"}));
}

// Without --line-id and --train, compile and documents take the identity
// from the texts' names, as check does.
TEST(IdentityRule, CompileAndDocumentsTakeItFromTheTextsNames) {
  // The names Colle_linea.txt and Colle_7-.txt give line id Colle and train 7.
  TempFolder folder;
  const std::string l = folder.file("Colle_linea.txt");
  const std::string r = folder.file("Colle_7-.txt");
  write_bytes(l, line_text());
  write_bytes(r, run_text({station(1000, 1, 100, "COLLE"), station(5000, 1, 100, "VALLE")}));
  for (const char* command : {"compile", "documents"}) {
    SCOPED_TRACE(command);
    // Both commands write into the texts' own folder, so the listing below holds the two texts,
    // three binaries and three documents.
    const ToolRun run = run_tool_here({command, l, r, "--out", folder.path().string()});
    EXPECT_EQ(run.status, kExitOk) << run.err;
  }
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{
                                  "Colle_7-.txt", "Colle_7.dat", "Colle_7.sim", "Colle_7_note.txt",
                                  "Colle_7_rallentamenti.txt", "Colle_7_scheda_treno.txt",
                                  "Colle_linea.dat", "Colle_linea.txt"}));
}

// An author's text named like a binary file to be written would be lost.
TEST(CompileCommand, NeverWritesOverTheAuthorsTexts) {
  TempFolder folder;
  // P_1.dat is the name compile gives the cell file for id P and train 1 in this same folder.
  const std::string line_path = folder.file("P_1.dat");
  write_bytes(line_path, line_text());
  write_bytes(folder.file("r.txt"), run_text());
  const ToolRun run = run_tool_here({"compile", line_path, folder.file("r.txt"), "--line-id", "P",
                                     "--train", "1", "--out", folder.path().string()});
  // The clash is refused as a file problem, and the text keeps its bytes.
  EXPECT_EQ(run.status, kExitUsageOrFile);
  // After the texts' diagnostics, which the author has all the same.
  EXPECT_NE(run.err.find("scenario_tool: " + line_path + ": è anche un file binario"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(read_bytes(line_path), line_text());
}

}  // namespace
}  // namespace scenario::tools
