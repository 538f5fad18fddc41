/*
 * Drives Form1::load against a temporary folder and a display that records every request. The
 * tests check that the window is painted before any file work and that the window layout is fixed.
 * They check the errore box, the removal of description texts when a later write fails, and the
 * removal of temporaries a killed run left. They also check the folder-busy ending through
 * run_to_exit_status and the refusal of over-long paths before anything is written.
 */
#include "app/form1.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/exit_status.h"
#include "app/installer_run.h"
#include "platform/file_error.h"
#include "platform/folder_lock.h"
#include "test_support.h"

namespace scenario::app {
namespace {

using namespace std::chrono_literals;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// The six files a complete run of the built-in scenario leaves, in the order the tests expect
// folder.entries() to list them.
const char* const kInstalledFiles[] = {
    "Velbrio_Dolvena_30527.dat",
    "Velbrio_Dolvena_30527.sim",
    "Velbrio_Dolvena_30527_note.txt",
    "Velbrio_Dolvena_30527_rallentamenti.txt",
    "Velbrio_Dolvena_30527_scheda_treno.txt",
    "Velbrio_Dolvena_linea.dat",
};

// Records what the installer asks of its window.
class RecordingDisplay final : public platform::Display {
 public:
  // Given a folder, repaint also counts its entries, so a test can tell whether any file existed
  // when the window was painted.
  explicit RecordingDisplay(const TempFolder* folder = nullptr) : folder_(folder) {}
  void show_window(const platform::WindowLayout& layout) override {
    events.push_back("show " + layout.label_caption);
  }
  void repaint() override {
    events.push_back("repaint");
    if (folder_ != nullptr)
      files_at_repaint = folder_->entries().size();
  }
  void message_box(const std::string& title, const std::string& prompt) override {
    events.push_back("box " + title + "|" + prompt);
  }
  std::vector<std::string> events;
  // The default of 99 fails the zero check unless repaint ran with a folder.
  std::size_t files_at_repaint = 99;

 private:
  const TempFolder* folder_;
};

TEST(Form1, ShowsAndPaintsTheWindowBeforeAnyFileWork) {
  TempFolder folder;
  RecordingDisplay display(&folder);
  Form1 form(display, folder.path().string());
  form.load();
  ASSERT_GE(display.events.size(), 2u);
  EXPECT_EQ(display.events[0], "show Attendere");
  EXPECT_EQ(display.events[1], "repaint");
  // Zero entries at the repaint shows that nothing appeared in the folder before the window was
  // painted.
  EXPECT_EQ(display.files_at_repaint, 0u);
  // Header slots 85 and 86 are expected to hold the built-in line id and train number after the
  // run.
  EXPECT_EQ(form.records().header[85].text, "Velbrio_Dolvena");
  EXPECT_EQ(form.records().header[86].text, "30527");
}

TEST(Form1, WindowPropertiesAreThoseOfTheInstallerForm) {
  const platform::WindowLayout layout = Form1::layout();
  EXPECT_EQ(layout.client_width, 4200);
  EXPECT_EQ(layout.client_height, 2688);
  EXPECT_EQ(layout.label_caption, "Attendere");
  EXPECT_EQ(layout.label_left, 960);
  EXPECT_EQ(layout.label_top, 960);
  EXPECT_EQ(layout.label_width, 2652);
  EXPECT_EQ(layout.label_height, 792);
  EXPECT_EQ(layout.font_name, "MS Sans Serif");
  EXPECT_EQ(layout.font_points, 24);
  EXPECT_EQ(layout.font_weight, 700);
}

TEST(Form1, ErroreShowsTheCodeDirectlyAfterThePromptAndEndsTheRun) {
  RecordingDisplay display;
  Form1 form(display, "unused");
  // errore returns kExitStampConflict whatever text it is given.
  EXPECT_EQ(form.errore("1250"), kExitStampConflict);
  ASSERT_EQ(display.events.size(), 1u);
  // The title is "<line id> <train number>"; the prompt's leading space is kept right after the
  // test's '|' separator.
  EXPECT_EQ(display.events[0], "box Velbrio_Dolvena 30527| Errore n. 1250");

  // A packaged scenario's boxes carry its own identity.
  RecordingDisplay package_display;
  package::ScenarioContent content = builtin_scenario_content();
  content.line_id = "Colle_Alto";
  content.train_number = "2417";
  Form1 package_form(package_display, "unused", content);
  package_form.errore("1251");
  EXPECT_EQ(package_display.events.at(0), "box Colle_Alto 2417| Errore n. 1251");
}

// A directory under a document's name makes that document's replacement throw. By then the line
// and run texts are written, so WrittenTexts must remove them on the way out while leaving the
// directory alone.
TEST(Form1, NoDescriptionTextOfTheRunStaysWhenADocumentCannotBeWritten) {
  for (const char* document :
       {"Velbrio_Dolvena_30527_note.txt", "Velbrio_Dolvena_30527_rallentamenti.txt",
        "Velbrio_Dolvena_30527_scheda_treno.txt"}) {
    SCOPED_TRACE(document);
    TempFolder folder;
    std::filesystem::create_directory(folder.file(document));
    RecordingDisplay display;
    Form1 form(display, folder.path().string());
    EXPECT_THROW(form.load(), platform::FileError);
    for (const std::string& entry : folder.entries())
      EXPECT_FALSE(entry.ends_with("_linea.txt") || entry.ends_with("-.txt")) << entry;
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(document)));
  }
}

// The line text is added to WrittenTexts only after its write succeeds, and the run text's write
// throws first. So only the line text is removed, and the directory survives as the sole entry.
TEST(Form1, ATextOfTheSameNameThatTheRunCouldNotReplaceIsLeftAlone) {
  // The run text's name held by a folder: the run stops there, removes
  // the line text it wrote and touches nothing it did not write.
  TempFolder folder;
  std::filesystem::create_directory(folder.file("Velbrio_Dolvena_30527-.txt"));
  RecordingDisplay display;
  Form1 form(display, folder.path().string());
  EXPECT_THROW(form.load(), platform::FileError);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"Velbrio_Dolvena_30527-.txt"});
}

// Both leftovers with a twelve-character suffix after "tmp-" are removed, including the one of "z"
// characters. The entry ending in "4242-0" stays.
TEST(Form1, RemovesWhatAKilledRunOfOursLeftAndNothingElse) {
  TempFolder folder;
  write_bytes(folder.file(".Velbrio_Dolvena_linea.dat.tmp-0123456789ab"), "half a plan");
  write_bytes(folder.file(".Velbrio_Dolvena_30527.dat.tmp-zzzzzzzzzzzz"), "half the cells");
  write_bytes(folder.file(".Velbrio_Dolvena_linea.dat.tmp-4242-0"), "not of this pattern");
  RecordingDisplay display;
  Form1 form(display, folder.path().string());
  EXPECT_EQ(form.load(), kExitInstalled);
  std::vector<std::string> expected = {".Velbrio_Dolvena_linea.dat.tmp-4242-0"};
  expected.insert(expected.end(), std::begin(kInstalledFiles), std::end(kInstalledFiles));
  EXPECT_EQ(folder.entries(), expected);
}

// Another lock is held for 1s against a 200ms wait, so load throws FolderBusy. That ends as
// kExitFolderBusy with a message naming the folder and the wait. The window is shown and painted,
// but no box opens and no file is written.
TEST(Form1, AFolderHeldTooLongByAnotherRunGetsNoFileAndSaysWhy) {
  TempFolder folder;
  const platform::FolderLock other_run(folder.path().string(), 1s);
  RecordingDisplay display;
  ::testing::internal::CaptureStderr();
  const int status = run_to_exit_status("Colle_Valle_2417_installer", [&] {
    Form1 form(display, folder.path().string(), builtin_scenario_content(),
               {.program_name = "Colle_Valle_2417_installer", .folder_wait = 200ms});
    return form.load();
  });
  EXPECT_EQ(status, kExitFolderBusy);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Colle_Valle_2417_installer: nessun file scritto: " + folder.path().string() +
                ": cartella occupata da un'altra installazione o compilazione di scenari; atteso "
                "200 millisecondi che finisse, invano\n");
  EXPECT_TRUE(folder.entries().empty());
  // The window said "Attendere" all the while, and no box opened.
  EXPECT_EQ(display.events, (std::vector<std::string>{"show Attendere", "repaint"}));
}

TEST(Form1, ANameTooLongForItsFolderStopsTheRunBeforeAnyFileIsWritten) {
  TempFolder folder;
  // The folder's path leaves no room for the longest name beside it.
  std::string deep = folder.path().string();
  // Appends segments of at most 200 characters until the path reaches 4055 characters.
  // check_path_length must then refuse before the lock is taken, leaving the deep folder empty.
  while (deep.size() < 4055)
    deep += "/" + std::string(std::min<std::size_t>(200, 4055 - deep.size()), 'd');
  std::filesystem::create_directories(deep);
  RecordingDisplay display;
  Form1 form(display, deep);
  try {
    form.load();
    ADD_FAILURE() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_TRUE(error.reason().starts_with("percorso troppo lungo: ")) << error.reason();
  }
  EXPECT_TRUE(std::filesystem::is_empty(deep));
}

}  // namespace
}  // namespace scenario::app
