/*
 * Tests role_of on valid names and on names missing their line identifier, their train number or
 * the underscore. Also tests identity_of_run's preference for the longest fitting line text in the
 * run's own folder, and its name-cutting fallback.
 */
#include "editor/text_names.h"

#include <gtest/gtest.h>

namespace scenario::editor {
namespace {

TEST(TextNames, RolesByName) {
  const struct {
    const char* path;
    TextRole role;
  } cases[] = {
      {"/s/Velbrio_Dolvena_linea.txt", TextRole::kLine},
      {"/s/Velbrio_Dolvena_30527-.txt", TextRole::kRun},
      {"C:/s/L_1-.txt", TextRole::kRun},
      {"/s/_linea.txt", TextRole::kOther},
      {"/s/L_-.txt", TextRole::kOther},
      {"/s/L-.txt", TextRole::kOther},
      {"/s/note.txt", TextRole::kOther},
  };
  for (const auto& c : cases)
    EXPECT_EQ(role_of(c.path), c.role) << c.path;
}

TEST(TextNames, ARunBelongsToTheLongestLineItsNameStartsWith) {
  const std::vector<std::string> lines = {"/s/A_linea.txt", "/s/A_B_linea.txt",
                                          "/t/A_B_C_linea.txt"};
  // "/t/A_B_C_linea.txt" would fit better, but it is in another folder, so "A_B" wins over "A".
  const std::optional<RunIdentity> run = identity_of_run("/s/A_B_C_7-.txt", lines);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->line_id, "A_B");
  EXPECT_EQ(run->train_number, "C_7");
  EXPECT_EQ(run->line_path, "/s/A_B_linea.txt");
  // With no line text beside it, the name is cut at its last "_".
  const std::optional<RunIdentity> alone = identity_of_run("/u/Velbrio_Dolvena_30527-.txt", lines);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->line_id, "Velbrio_Dolvena");
  EXPECT_EQ(alone->train_number, "30527");
  EXPECT_EQ(alone->line_path, "/u/Velbrio_Dolvena_linea.txt");
  // A line text is not a run, so there is no identity.
  EXPECT_FALSE(identity_of_run("/s/A_linea.txt", lines));
}

}  // namespace
}  // namespace scenario::editor
