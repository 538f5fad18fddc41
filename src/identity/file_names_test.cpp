/*
 * Checks that scenario_file_names puts each suffix after the right identity stem in the given
 * folder, and that the read-back functions return the identity from well-formed names and nothing
 * from names that break the form.
 */
#include "identity/file_names.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace scenario::identity {
namespace {

TEST(ScenarioFileNames, EveryNameFromTheFolderAndTheTwoIdentityStrings) {
  const ScenarioFileNames names = scenario_file_names("F", "Velbrio_Dolvena", "30527");
  // join_path is expected to put the platform separator between folder and name.
  const std::string f = std::string("F") + platform::kPathSeparator;
  EXPECT_EQ(names.line_text, f + "Velbrio_Dolvena_linea.txt");
  EXPECT_EQ(names.run_text, f + "Velbrio_Dolvena_30527-.txt");
  EXPECT_EQ(names.notes, f + "Velbrio_Dolvena_30527_note.txt");
  EXPECT_EQ(names.slow_order, f + "Velbrio_Dolvena_30527_rallentamenti.txt");
  EXPECT_EQ(names.train_sheet, f + "Velbrio_Dolvena_30527_scheda_treno.txt");
  EXPECT_EQ(names.line_data, f + "Velbrio_Dolvena_linea.dat");
  EXPECT_EQ(names.scenario_table, f + "Velbrio_Dolvena_30527.sim");
  EXPECT_EQ(names.cell_file, f + "Velbrio_Dolvena_30527.dat");
}

TEST(ScenarioFileNames, TheTextsNamesGiveTheIdentityBack) {
  EXPECT_EQ(line_id_of_line_text("Velbrio_Dolvena_linea.txt"), "Velbrio_Dolvena");
  EXPECT_EQ(train_number_of_run_text("Velbrio_Dolvena_30527-.txt", "Velbrio_Dolvena"), "30527");
  // A bare suffix leaves the line id empty; "linea.txt" is shorter than "_linea.txt" itself.
  EXPECT_EQ(line_id_of_line_text("_linea.txt"), std::nullopt);
  EXPECT_EQ(line_id_of_line_text("linea.txt"), std::nullopt);
  // Rejected in turn: an empty train number, another line's prefix, and a name without the "-"
  // before ".txt".
  EXPECT_EQ(train_number_of_run_text("Velbrio_Dolvena_-.txt", "Velbrio_Dolvena"), std::nullopt);
  EXPECT_EQ(train_number_of_run_text("Altra_30527-.txt", "Velbrio_Dolvena"), std::nullopt);
  EXPECT_EQ(train_number_of_run_text("Velbrio_Dolvena_30527.txt", "Velbrio_Dolvena"), std::nullopt);
}

}  // namespace
}  // namespace scenario::identity
