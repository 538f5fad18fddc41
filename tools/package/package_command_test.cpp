// `package` and the installers it makes, run as the driver runs them: the
// built-in scenario packaged writes the installer's files byte for byte, a
// scenario of the tests' own writes what compile and documents write, and
// a damaged package writes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "package/checksum.h"
#include "package/package_format.h"
#include "test_support.h"
#include "tools/exit_codes.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using scenario::testing::read_bytes;
using scenario::testing::run_process;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// The tool program that every test runs as a child process.
const std::string kTool = SCENARIO_TOOL;
constexpr int kExitPackageFault = 5;  // the installer's status for a damaged package

// The names of the files in a folder.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Every file of `expected` (but `except`) has the same bytes in `actual`,
// and `actual` holds no other file but `except_actual`.
void expect_same_files(const fs::path& expected, const std::string& except, const fs::path& actual,
                       const std::string& except_actual) {
  // Each side drops its own exception before the sets are compared, so the installer in the
  // reference folder and the package in the install folder are not counted. Bytes are compared
  // only for names present on both sides, so a missing file is reported once, by the set
  // comparison.
  std::set<std::string> wanted = names_in(expected);
  wanted.erase(except);
  std::set<std::string> got = names_in(actual);
  got.erase(except_actual);
  EXPECT_EQ(got, wanted);
  for (const std::string& name : wanted) {
    if (got.contains(name)) {
      EXPECT_TRUE(read_bytes((expected / name).string()) == read_bytes((actual / name).string()))
          << name << " differs";
    }
  }
}

// Copies the package into a fresh folder and runs it from another folder,
// as a driver may start it; gives the result and leaves the files there.
testing::ProcessResult run_package_from_elsewhere(const std::string& package_bytes,
                                                  const TempFolder& install,
                                                  const std::string& name) {
  const std::string program = install.file(name);
  write_bytes(program, package_bytes);
  // Owner permissions including execute are set so that the written copy can be started as a
  // program.
  fs::permissions(program, fs::perms::owner_all);
  TempFolder elsewhere;
  // The child's working folder is a separate fresh folder, so files appearing in `install` show
  // that the installer writes beside itself, not into its working folder.
  return run_process(program, {}, elsewhere.path().string());
}

TEST(Package, OfTheBuiltInScenarioWritesTheInstallersSixFilesByteForByte) {
  TempFolder installed;
  // The plain installer, run in its own folder, writes its built-in scenario's files there; these
  // serve as the reference for the package's output.
  fs::copy_file(SCENARIO_INSTALLER, installed.file("scenario_installer"));
  ASSERT_EQ(run_process(installed.file("scenario_installer"), {}, installed.path().string()).status,
            0);

  TempFolder work;
  // The next command reads the texts that this one writes into the work folder.
  ASSERT_EQ(run_process(kTool, {"texts", "."}, work.path().string()).status, kExitOk);
  // --documents points at the installer's own output, so the package carries those documents
  // rather than rendered ones.
  const auto made =
      run_process(kTool,
                  {"package", "Velbrio_Dolvena_linea.txt", "Velbrio_Dolvena_30527-.txt",
                   "--line-id", "Velbrio_Dolvena", "--train", "30527", "--documents",
                   installed.path().string(), "-o", "pacchetto"},
                  work.path().string());
  ASSERT_EQ(made.status, kExitOk) << made.standard_error;
  EXPECT_TRUE(
      made.standard_output.starts_with("scritto pacchetto/Velbrio_Dolvena_30527_installer\n"))
      << made.standard_output;
  const std::string package = work.file("pacchetto/Velbrio_Dolvena_30527_installer");
  // The package is written as FileKind::kProgram, so the owner must be able to execute it.
  EXPECT_TRUE((fs::status(package).permissions() & fs::perms::owner_exec) != fs::perms::none);

  TempFolder install;
  const auto ran =
      run_package_from_elsewhere(read_bytes(package), install, "Velbrio_Dolvena_30527_installer");
  EXPECT_EQ(ran.status, 0) << ran.standard_error;
  EXPECT_EQ(ran.standard_error, "Attendere\n");  // the window, on the console without a display
  // The reference folder without the installer must equal the install folder without the package,
  // in names and in bytes.
  expect_same_files(installed.path(), "scenario_installer", install.path(),
                    "Velbrio_Dolvena_30527_installer");
}

// A short scenario of the tests' own: 6 km, three stations, one slow order.
const std::string kOwnLine =
    "[generale]\r\nlunghezza percorso, 6000\r\n[curve]\r\npendenza, 0, 3\r\n[fine]\r\n";
const std::string kOwnRun =
    "[generale]\r\nnumero vetture, 3\r\npercentuale massa frenata, 120\r\n"
    "velocita, 0, 90\r\naderenza, 0, 90\r\n"
    "stazione, 0, 8, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 10, 0, COLLE ALTO\r\n"
    "stazione, 3000, 12, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 7, 14, 0, PIANO\r\n"
    "stazione, 6000, 2, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 19, 0, VALLE BASSA\r\n"
    "rallentamento, 2500, 30, 200, 0, 0, 0\r\n[fine]\r\n";

// An author's folder with the own scenario's texts.
class OwnScenario : public ::testing::Test {
 protected:
  // Each test gets a fresh TempFolder, and the texts are written with CRLF line ends.
  void SetUp() override {
    write_bytes(work.file("linea.txt"), kOwnLine);
    write_bytes(work.file("corsa.txt"), kOwnRun);
  }
  testing::ProcessResult tool(std::vector<std::string> args) {
    return run_process(kTool, args, work.path().string());
  }
  // Extra arguments go after "-o out"; for example, {"--documents", "documenti"} adds a documents
  // folder.
  std::vector<std::string> package_args(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"package",   "linea.txt",   "corsa.txt",
                                     "--line-id", "Colle_Valle", "--train",
                                     "2417",      "-o",          "out"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  std::string package_bytes() { return read_bytes(work.file("out/Colle_Valle_2417_installer")); }

  TempFolder work;
};

TEST_F(OwnScenario, ItsPackageWritesWhatCompileAndDocumentsWrite) {
  // compile and documents both write into attesi, and together their files are what the package's
  // installer must reproduce.
  for (const char* command : {"compile", "documents"}) {
    const auto done = tool({command, "linea.txt", "corsa.txt", "--line-id", "Colle_Valle",
                            "--train", "2417", "--out", "attesi"});
    ASSERT_EQ(done.status, kExitOk) << command << ": " << done.standard_error;
  }
  const auto made = tool(package_args());
  ASSERT_EQ(made.status, kExitOk) << made.standard_error;
  EXPECT_EQ(made.standard_error, "");

  TempFolder install;
  const auto ran =
      run_package_from_elsewhere(package_bytes(), install, "Colle_Valle_2417_installer");
  EXPECT_EQ(ran.status, 0) << ran.standard_error;
  // Without this count check, an empty attesi would let the comparison below pass by only checking
  // that install holds nothing but the package.
  EXPECT_EQ(names_in(work.path() / "attesi").size(), 6u);
  // An empty exception means that every file in attesi must appear in install with the same bytes.
  expect_same_files(work.path() / "attesi", "", install.path(), "Colle_Valle_2417_installer");
}

TEST_F(OwnScenario, ADamagedPackageSaysWhatIsWrongAndWritesNothing) {
  ASSERT_EQ(tool(package_args()).status, kExitOk);
  const std::string whole = package_bytes();
  const std::size_t size = whole.size();
  // The trailer is the last kTrailerSize bytes; its first 8 bytes are read as a little-endian
  // offset to the start of the payload.
  const std::string trailer = whole.substr(size - package::kTrailerSize);
  std::string payload_start_le = trailer.substr(0, 8);
  std::size_t payload_start = 0;
  // The loop runs from the most significant byte (index 7) down; for example, bytes 10 02 followed
  // by zeros give 0x0210, which is 528.
  for (int i = 7; i >= 0; --i)
    payload_start = payload_start * 256 + static_cast<unsigned char>(payload_start_le[i]);
  // The payload is everything between its start offset and the trailer.
  const std::string payload =
      whole.substr(payload_start, size - package::kTrailerSize - payload_start);
  // PIANO is a station name in kOwnRun, so it lies inside the payload; changing its first byte to
  // Q keeps the size but changes the checksum.
  const std::size_t changed_at = payload.find("PIANO");
  ASSERT_NE(changed_at, std::string::npos);
  std::string altered_payload = payload;
  altered_payload[changed_at] = 'Q';

  // Formats a value as the installer's message shows it: "0x" followed by eight uppercase hex
  // digits.
  auto hex32 = [](std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return std::string(text);
  };
  const std::string prefix = "Colle_Valle_2417_installer: nessun file scritto: ";
  // A package made by a faulty packager, whose identity could not name its
  // files: the installer checks it before it writes anything.
  auto with_identity = [&](const std::string& line_id, const std::string& train) {
    package::ScenarioContent content = package::read_packaged_scenario(whole);
    content.line_id = line_id;
    content.train_number = train;
    // The bytes before the payload are the base, and packaged_program builds a package that is
    // otherwise well formed, so only the installer's identity check can refuse it.
    return package::packaged_program(whole.substr(0, payload_start), content);
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // Dropping payload byte 100 leaves the file one byte shorter than its trailer states; the
  // altered payload keeps the old checksum; losing the trailer or its last byte both leave no
  // trailer to recognise; 240 'L' plus "_2417_rallentamenti.txt" (23 bytes) gives the 263.
  const Case cases[] = {
      {"cut short inside its scenario",
       whole.substr(0, payload_start + 100) + whole.substr(payload_start + 101),
       "lo scenario è troncato: secondo la sua coda il pacchetto ha " + std::to_string(size) +
           " byte, il file ne ha " + std::to_string(size - 1)},
      {"one byte changed", whole.substr(0, payload_start) + altered_payload + trailer,
       "lo scenario è stato alterato: la somma di controllo dei suoi " +
           std::to_string(payload.size()) + " byte è " + hex32(package::crc32(altered_payload)) +
           ", la coda dice " + hex32(package::crc32(payload))},
      {"its trailer missing", whole.substr(0, size - package::kTrailerSize),
       "lo scenario manca: il programma non finisce con la coda che lo annuncia (è un "
       "installatore copiato o scaricato solo in parte, o non è un pacchetto)"},
      {"the last byte cut off", whole.substr(0, size - 1),
       "lo scenario manca: il programma non finisce con la coda che lo annuncia (è un "
       "installatore copiato o scaricato solo in parte, o non è un pacchetto)"},
      {"a train number that cannot name files", with_identity("Colle_Valle", "7/8"),
       "lo scenario è malformato: il numero del treno contiene /, che un nome di file non può "
       "contenere"},
      {"names too long for any file system", with_identity(std::string(240, 'L'), "2417"),
       "lo scenario è malformato: l'identificativo della linea e il numero del treno formano "
       "nomi di file troppo lunghi: il più lungo ha 263 byte, 281 mentre è scritto, e un nome di "
       "file ne ha al massimo 255"},
  };
  // Each case runs in a fresh install folder, so a folder holding only the package proves that
  // nothing was written.
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.name);
    TempFolder install;
    const auto ran = run_package_from_elsewhere(fault.bytes, install, "Colle_Valle_2417_installer");
    EXPECT_EQ(ran.status, kExitPackageFault);
    EXPECT_EQ(ran.standard_error, prefix + fault.message + "\n");
    EXPECT_EQ(names_in(install.path()), std::set<std::string>{"Colle_Valle_2417_installer"});
  }
}

TEST_F(OwnScenario, ItsInstallerTellsARecordedErrorUnderItsOwnName) {
  // Only a faulty packager could put texts with an error in a package.
  ASSERT_EQ(tool(package_args()).status, kExitOk);
  const std::string whole = package_bytes();
  package::ScenarioContent content = package::read_packaged_scenario(whole);
  // "l00" begins with the letter l, which gives error 25, as the refusal test below also shows.
  content.run_text =
      "[generale]\r\nnumero vetture, 3\r\npercentuale massa frenata, 120\r\n"
      "velocita, 0, l00\r\n[fine]\r\n";
  // The base is found by subtracting the size of the scenario serialized again from the same
  // package's content.
  const std::string base = whole.substr(
      0,
      whole.size() - package::packaged_scenario(package::read_packaged_scenario(whole), 0).size());
  TempFolder install;
  const auto ran = run_package_from_elsewhere(package::packaged_program(base, content), install,
                                              "Colle_Valle_2417_installer");
  // Status 1 marks a recorded error, unlike the damaged-package status 5, and the output starting
  // with "Attendere" shows that the window came up before the error.
  EXPECT_EQ(ran.status, 1);
  EXPECT_TRUE(ran.standard_error.starts_with("Attendere\nColle_Valle_2417_installer: errore 25 "))
      << ran.standard_error;
}

TEST_F(OwnScenario, APackageIsRefusedWhereItCouldNotInstall) {
  // rotta.txt holds the same faulty run text, with the letter l where a speed is expected.
  write_bytes(work.file("rotta.txt"),
              "[generale]\r\nnumero vetture, 3\r\npercentuale massa frenata, 120\r\n"
              "velocita, 0, l00\r\n[fine]\r\n");
  fs::create_directory(work.path() / "documenti");
  // Only the train sheet is present, so --documents passes the first check and fails on the slow
  // orders, the second file checked.
  write_bytes(work.file("documenti/Colle_Valle_2417_scheda_treno.txt"), "scheda\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out, err;
  };
  // The identity cases fail when the options are parsed, before any text is read, and end with the
  // usage hint; the --documents case is a file error and has no hint line.
  const Case cases[] = {
      {"a text with an error",
       {"package", "linea.txt", "rotta.txt", "--line-id", "Colle_Valle", "--train", "2417", "-o",
        "out"},
       kExitErrorRecorded,
       "nessun pacchetto scritto: i testi registrano l'errore 25\n",
       "rotta.txt:4:14: errore 25: atteso un numero (velocità in km/h), trovato \"l00\"\n"
       "velocita, 0, l00\n"
       "             ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"an identity Windows cannot name files with",
       {"package", "linea.txt", "corsa.txt", "--line-id", "Colle:Valle", "--train", "2417", "-o",
        "out"},
       kExitUsageOrFile,
       "",
       "scenario_tool: package: --line-id contiene :, che un nome di file non può contenere: "
       "Colle:Valle\nscenario_tool --help spiega l'uso.\n"},
      {"an identity whose names no file system takes",
       {"package", "linea.txt", "corsa.txt", "--line-id", std::string(240, 'L'), "--train", "2417",
        "-o", "out"},
       kExitUsageOrFile,
       "",
       "scenario_tool: package: --line-id e --train formano nomi di file troppo lunghi: il più "
       "lungo ha 263 byte, 281 mentre è scritto, e un nome di file ne ha al massimo 255\n"
       "scenario_tool --help spiega l'uso.\n"},
      {"a document missing from --documents", package_args({"--documents", "documenti"}),
       kExitUsageOrFile, "",
       "scenario_tool: documenti/Colle_Valle_2417_rallentamenti.txt: manca: --documents vuole la "
       "scheda treno, i rallentamenti e le note con i nomi che dà loro l'installatore\n"},
  };
  // Each case runs in the same work folder, which is safe only because no case may create "out".
  for (const Case& refusal : cases) {
    SCOPED_TRACE(refusal.name);
    const auto result = tool(refusal.args);
    EXPECT_EQ(result.status, refusal.status);
    EXPECT_EQ(result.standard_output, refusal.out);
    EXPECT_EQ(result.standard_error, refusal.err);
    // Every refusal comes before ensure_folder, so no case may leave an "out" folder.
    EXPECT_FALSE(fs::exists(work.path() / "out"));
  }
}

}  // namespace
}  // namespace scenario::tools
