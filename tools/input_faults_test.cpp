// What scenario_tool does with files it cannot take: folders, devices and
// pipes named as files, files beyond their limits, the files of two
// compiles in one folder, a plan the plot cannot draw; and that what it
// writes is written whole or not at all, with JSON whenever JSON is asked.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "authoring/input_limits.h"
#include "records/line_data_file.h"
#include "records/line_data_file_decoder.h"
#include "records/little_endian_writer.h"
#include "test_support.h"
#include "tools/exit_codes.h"
#include "tools/test_texts.h"
#include "tools/tool_test_support.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using scenario::testing::read_bytes;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;
using test_texts::line_text;
using test_texts::run_text;

// The reason expected for a path that exists but is not a regular file on disk; the text cases and
// the JSON case share it.
const std::string kNotOnDisk = "non è un file su disco (un dispositivo, una pipe o un socket)";

// A folder with the built-in texts and, in out/, their compiled files.
class AuthorsFolder : public ::testing::Test {
 protected:
  // Writes the built-in texts into the temporary folder, then compiles the default line and train
  // into out/. ASSERT stops the test if either step fails, so every test starts from a complete
  // set of compiled files.
  void SetUp() override {
    ASSERT_EQ(run_tool_here({"texts", folder.path().string()}).status, kExitOk);
    ASSERT_EQ(compile("Velbrio_Dolvena", "30527", out).status, kExitOk);
  }
  // The fixed arguments name the fixture's two texts; `more` is appended at the end, e.g.
  // {"--json"}.
  ToolRun compile(const std::string& line_id, const std::string& train, const std::string& to,
                  const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"compile", line,  run,     "--line-id", line_id,
                                     "--train", train, "--out", to};
    args.insert(args.end(), more.begin(), more.end());
    return run_tool_here(args);
  }
  // plot writes l.svg and view writes l.html in the fixture folder; the line id and train always
  // name the default compile found in `from`.
  ToolRun draw(const std::string& command, const std::string& from) {
    return run_tool_here({command, from, "--line-id", "Velbrio_Dolvena", "--train", "30527", "-o",
                          folder.file(command == "plot" ? "l.svg" : "l.html")});
  }

  // Declared before the paths below, because members initialise in declaration order and each path
  // is built from folder.file or from out.
  TempFolder folder;
  const std::string line = folder.file("Velbrio_Dolvena_linea.txt");
  const std::string run = folder.file("Velbrio_Dolvena_30527-.txt");
  const std::string out = folder.file("out");
  // The table, cells and line data files that the default compile leaves in out/.
  const std::string table = out + "/Velbrio_Dolvena_30527.sim";
  const std::string cells = out + "/Velbrio_Dolvena_30527.dat";
  const std::string plan = out + "/Velbrio_Dolvena_linea.dat";
};

TEST_F(AuthorsFolder, EveryCommandRefusesAFolderADeviceOrAPipeAndAFileBeyondItsLimit) {
  const std::string pipe = folder.file("pipe");
  // A named pipe exists on disk but is not a regular file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string directory = folder.file("cartella");
  fs::create_directory(directory);
  const std::string large = folder.file("grande.txt");
  write_bytes(large, "");
  // One byte past the description limit, so the expected message reports limit + 1 bytes against
  // the limit.
  fs::resize_file(large, authoring::kDescriptionTextLimit.bytes + 1);
  const std::string many_notes = folder.file("note.txt");
  write_bytes(many_notes, "");
  fs::resize_file(many_notes, authoring::kNotesLimit.bytes + 1);

  struct Case {
    std::vector<std::string> args;
    std::string path;
    std::string reason;
  };
  // Each case names the path the tool must blame and the reason; every refusal is exit
  // kExitUsageOrFile with the line "scenario_tool: path: reason".
  const std::vector<Case> cases = {
      {{"check", line, "/dev/zero"}, "/dev/zero", kNotOnDisk},
      {{"check", pipe, run}, pipe, kNotOnDisk},
      {{"check", line, large},
       large,
       "troppo grande: 4194305 byte, oltre i 4194304 di un testo di descrizione"},
      {{"documents", line, run, "--line-id", "Velbrio_Dolvena", "--train", "30527", "--notes",
        directory},
       directory,
       "è una cartella, non un file"},
      {{"documents", line, run, "--line-id", "Velbrio_Dolvena", "--train", "30527", "--notes",
        "/dev/urandom"},
       "/dev/urandom",
       kNotOnDisk},
      {{"documents", line, run, "--line-id", "Velbrio_Dolvena", "--train", "30527", "--notes",
        many_notes},
       many_notes,
       "troppo grande: 1048577 byte, oltre i 1048576 di un testo di note"},
      {{"dump", directory, "--kind", "plan"}, directory, "è una cartella, non un file"},
      {{"dump", "/dev/zero", "--kind", "cells"}, "/dev/zero", kNotOnDisk},
      {{"dump", pipe, "--kind", "table"}, pipe, kNotOnDisk},
  };
  for (const Case& c : cases) {
    const ToolRun refused = run_tool_here(c.args);
    // The command and path are streamed into the failure message to show which case failed.
    EXPECT_EQ(refused.status, kExitUsageOrFile) << c.args[0] << " " << c.path;
    EXPECT_EQ(refused.err, "scenario_tool: " + c.path + ": " + c.reason + "\n");
  }

  // A folder under the name of one of the compiled files: plot and view
  // refuse it, the line data's too (it is not taken as missing).
  for (const std::string& file : {table, cells, plan}) {
    // The real file is moved aside and a folder takes its name. It is restored after each round,
    // so each file is tested alone and the final plot sees a complete set.
    const std::string kept = file + ".vero";
    fs::rename(file, kept);
    fs::create_directory(file);
    for (const char* command : {"plot", "view"}) {
      const ToolRun refused = draw(command, out);
      EXPECT_EQ(refused.status, kExitUsageOrFile);
      EXPECT_EQ(refused.err, "scenario_tool: " + file + ": è una cartella, non un file\n");
    }
    fs::remove(file);
    fs::rename(kept, file);
  }
  // A successful plot after the loop shows that every file was put back.
  EXPECT_EQ(draw("plot", out).status, kExitOk);
}

TEST_F(AuthorsFolder, FilesOfTwoCompilesInOneFolderAreRefusedSayingWhatDisagrees) {
  // Another line (10000 m) under the same names, and another train of the
  // same line.
  const std::string other = folder.file("altro");
  write_bytes(folder.file("l.txt"), line_text());
  write_bytes(folder.file("r.txt"), run_text());
  ASSERT_EQ(run_tool_here({"compile", folder.file("l.txt"), folder.file("r.txt"), "--line-id",
                           "Velbrio_Dolvena", "--train", "30527", "--out", other})
                .status,
            kExitOk);
  // Same line with a different train number, compiled into its own folder.
  const std::string train = folder.file("treno");
  ASSERT_EQ(compile("Velbrio_Dolvena", "4711", train).status, kExitOk);

  struct Case {
    std::string file;     // one of this folder's files...
    std::string replace;  // ...replaced by another compile's
    std::string reason;
  };
  // The error names the folder out rather than the swapped file, then says what disagrees.
  const std::string prefix = "scenario_tool: " + out +
                             ": i file di Velbrio_Dolvena_30527 non vengono da una stessa "
                             "compilazione: ";
  const std::vector<Case> cases = {
      {cells, other + "/Velbrio_Dolvena_30527.dat",
       "il file delle celle ha 341 celle, non le 2081 di una linea di 97000 m come dice la "
       "tabella (slot 84)"},
      {plan, other + "/Velbrio_Dolvena_linea.dat",
       "i dati di linea arrivano al metro 17000, non al metro 104000 di una linea di 97000 m "
       "come dice la tabella (slot 84)"},
      {table, train + "/Velbrio_Dolvena_4711.sim",
       "la tabella dello scenario è del treno \"4711\", non del \"30527\"; il codice di "
       "identificazione della cella 1 (value_b) vale 2458, non 2526 come danno linea e treno "
       "della tabella"},
  };
  for (const Case& c : cases) {
    // Keeps the original bytes so the file can be restored once both commands are checked, which
    // keeps each case apart.
    const std::string kept = read_bytes(c.file);
    write_bytes(c.file, read_bytes(c.replace));
    for (const char* command : {"plot", "view"}) {
      const ToolRun refused = draw(command, out);
      EXPECT_EQ(refused.status, kExitUsageOrFile) << command;
      EXPECT_EQ(refused.err, prefix + c.reason + "\n") << command;
    }
    write_bytes(c.file, kept);
  }
  // A passing view after the loop shows the restored folder agrees again.
  EXPECT_EQ(draw("view", out).status, kExitOk);
}

TEST_F(AuthorsFolder, PlotRefusesAPlanHoldingANumberItCannotDraw) {
  // Decodes the compiled plan so that one value can be changed and re-encoded with everything else
  // as compiled.
  records::PlanArray drawn = records::decode_line_data_file(read_bytes(plan));
  // NaN, a large finite negative number, and 1e300 * 1e300, which overflows to infinity.
  for (const double bad : {std::nan(""), -1e308, 1e300 * 1e300}) {
    // Each round starts from a fresh copy, so only one bad value is present at a time.
    records::PlanArray faulty = drawn;
    faulty.set_double(3, records::PlanArray::kY, bad);
    // collect_bytes gathers what the encoder passes to its consumer into the bytes that replace
    // the plan file.
    write_bytes(plan, records::collect_bytes([&](const records::ByteConsumer& consumer) {
                  records::encode_line_data_file(faulty, consumer);
                }));
    const ToolRun refused = draw("plot", out);
    EXPECT_EQ(refused.status, kExitUsageOrFile);
    // Metre 3 of the y column: after the x column of metres 0 to 104000
    // (2 × 4 + 103997 × 10 + 2 × 2 bytes), two 16-bit integers and the
    // double of metre 2.
    const std::string value = bad != bad ? "nan" : bad < 0 ? "-1e+308" : "inf";
    EXPECT_EQ(refused.err, "scenario_tool: " + plan +
                               ": rifiutato al byte 1040000: y del metro 3 "
                               "vale " +
                               value +
                               ": la pianta si disegna solo con numeri finiti entro 1e+09 m "
                               "dall'origine\n");
    // The fixture never plotted before this test, so an existing l.svg would mean a refused plot
    // still wrote its output.
    EXPECT_FALSE(fs::exists(folder.file("l.svg")));
  }
}

TEST_F(AuthorsFolder, WithJsonEveryRefusalIsAJsonObjectToo) {
  // An unknown option after --json: the usage error goes to standard output as a JSON object of
  // kind usage.
  const ToolRun usage = run_tool_here({"check", line, "--json", "--nessuna"});
  EXPECT_EQ(usage.status, kExitUsageOrFile);
  EXPECT_EQ(usage.out,
            "{\"error\":{\"kind\":\"usage\",\"message\":\"check: opzione sconosciuta: "
            "--nessuna\"}}\n");
  // With --json before the path, a file error becomes a JSON object of kind file that names the
  // file and the reason.
  const ToolRun file = run_tool_here({"dump", "--json", "/dev/zero", "--kind", "cells"});
  EXPECT_EQ(file.status, kExitUsageOrFile);
  EXPECT_EQ(file.out, "{\"error\":{\"kind\":\"file\",\"file\":\"/dev/zero\",\"reason\":\"" +
                          kNotOnDisk + "\"}}\n");
}

TEST_F(AuthorsFolder, CompileTellsItsDiagnosticsThenTheFileItCannotWrite) {
  // An ordinary file stands where --out wants a folder, so the compile succeeds but writing its
  // files fails.
  write_bytes(folder.file("file"), "");
  const ToolRun blocked = compile("Velbrio_Dolvena", "30527", folder.file("file"), {"--json"});
  EXPECT_EQ(blocked.status, kExitUsageOrFile);
  // With --json the diagnostics and the write error share one object; the diagnostics come first
  // and the error member closes it.
  EXPECT_NE(blocked.out.find("\"diagnostics\":[{"), std::string::npos) << blocked.out;
  EXPECT_TRUE(blocked.out.ends_with(",\"error\":{\"kind\":\"file\",\"file\":\"" +
                                    folder.file("file") + "\",\"reason\":\"Not a directory\"}}\n"))
      << blocked.out;

  const ToolRun plain = compile("Velbrio_Dolvena", "30527", folder.file("file"));
  EXPECT_EQ(plain.status, kExitUsageOrFile);
  // Without --json, the built-in texts' diagnostics come first on standard error and the file
  // error last, while standard output says no binary file was written.
  EXPECT_TRUE(plain.err.starts_with(test_texts::builtin_texts_diagnostics(run))) << plain.err;
  EXPECT_TRUE(plain.err.ends_with("scenario_tool: " + folder.file("file") + ": Not a directory\n"))
      << plain.err;
  EXPECT_EQ(plain.out, "nessun file binario scritto (quelli già presenti restano come erano)\n");
}

// A name that cannot be written, checked before anything is written: all
// the files or none.
TEST_F(AuthorsFolder, TextsAndDocumentsWriteAllTheirFilesOrNone) {
  TempFolder texts;
  // A folder under the name of one file that texts writes blocks the whole write.
  fs::create_directory(texts.file("Velbrio_Dolvena_30527-.txt"));
  const ToolRun texts_run = run_tool_here({"texts", texts.path().string()});
  EXPECT_EQ(texts_run.status, kExitUsageOrFile);
  EXPECT_EQ(texts_run.err, "scenario_tool: " + texts.file("Velbrio_Dolvena_30527-.txt") +
                               ": non si può sostituire: è una cartella, non un file\n");
  // Only the blocking folder remains, so none of the other texts was written.
  EXPECT_EQ(texts.entries(), std::vector<std::string>{"Velbrio_Dolvena_30527-.txt"});

  TempFolder documents;
  // The same holds for documents, blocked by a folder under one of its output names.
  fs::create_directory(documents.file("Velbrio_Dolvena_30527_note.txt"));
  const ToolRun documents_run =
      run_tool_here({"documents", line, run, "--line-id", "Velbrio_Dolvena", "--train", "30527",
                     "--out", documents.path().string()});
  EXPECT_EQ(documents_run.status, kExitUsageOrFile);
  EXPECT_EQ(documents_run.err,
            "scenario_tool: " + documents.file("Velbrio_Dolvena_30527_note.txt") +
                ": non si può sostituire: è una cartella, non un file\n");
  EXPECT_EQ(documents.entries(), std::vector<std::string>{"Velbrio_Dolvena_30527_note.txt"});
}

}  // namespace
}  // namespace scenario::tools
