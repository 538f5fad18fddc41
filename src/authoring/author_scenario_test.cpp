// An author's scenario read through the authoring library: the identity
// from the options, the texts' names or the built-in one, and every
// refusal as a value of its kind, with its reason.

#include "authoring/author_scenario.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace scenario::authoring {
namespace {

using testing::TempFolder;
using testing::write_bytes;

// One row of the table: what identity_of receives and what it must settle on. A nullopt option
// leaves that part to the file names or the built-in value.
struct IdentityCase {
  const char* name;
  const char* line_path;
  const char* run_path;
  std::optional<std::string> line_id;
  std::optional<std::string> train;
  const char* expected_line;
  const char* expected_train;
};

TEST(AuthorIdentity, FromTheOptionsElseTheTextsNamesElseTheBuiltInOne) {
  for (const IdentityCase& c : {
           // The "built in" row's file names follow neither naming pattern, so both parts fall
           // back to identity::kLineId and identity::kTrainNumber, whose values the row expects.
           IdentityCase{"given", "a/x.txt", "a/y.txt", "L", "9", "L", "9"},
           IdentityCase{"from the names", "a/Monte_linea.txt", "b/Monte_12A-.txt", std::nullopt,
                        std::nullopt, "Monte", "12A"},
           IdentityCase{"train from the name of the given line", "Monte_linea.txt", "Valle_3-.txt",
                        "Valle", std::nullopt, "Valle", "3"},
           IdentityCase{"built in", "linea.txt", "corsa.txt", std::nullopt, std::nullopt,
                        "Velbrio_Dolvena", "30527"},
       }) {
    const Result<Identity> identity = identity_of(c.line_path, c.run_path, c.line_id, c.train);
    ASSERT_TRUE(identity.ok()) << c.name;
    EXPECT_EQ(identity.value().line_id, c.expected_line) << c.name;
    EXPECT_EQ(identity.value().train_number, c.expected_train) << c.name;
  }
}

// The reasons are compared as whole strings: the option, the fault's reason, then ": " and the
// value only when the value is not empty.
TEST(AuthorIdentity, OneThatCannotNameFilesIsRefusedAsAnArgument) {
  struct Case {
    std::string line_id;
    std::string train;
    const char* reason;
  };
  // In the third row the reason names U+2713 as the character Windows-1252 cannot hold.
  for (const Case& c :
       {Case{"", "1", "--line-id è vuoto"},
        Case{"L", "a/b", "--train contiene /, che un nome di file non può contenere: a/b"},
        Case{"\xE2\x82\xAC\xE2\x9C\x93", "1",
             "--line-id non è rappresentabile in Windows-1252 (il carattere U+2713 non ha forma "
             "in Windows-1252): \xE2\x82\xAC\xE2\x9C\x93"}}) {
    // Both options are given, so the file names "x" and "y" never matter here.
    const Result<Identity> identity = identity_of("x", "y", c.line_id, c.train);
    ASSERT_FALSE(identity.ok()) << c.reason;
    EXPECT_EQ(identity.refusal().kind, Refusal::Kind::kArgument);
    EXPECT_EQ(identity.refusal().reason, c.reason);
  }
}

TEST(AuthorScenario, ReadsBothTextsInTheirEncodingOrSaysWhereOneFails) {
  TempFolder folder;
  const std::string line = folder.file("L_linea.txt");
  const std::string run = folder.file("L_1-.txt");
  // The line file has no invalid UTF-8. The run file mixes "\n" and "\r\n" line ends and ends with
  // 0xFF, which is no valid UTF-8 sequence.
  write_bytes(line, "[generale]\r\nnome, Citt\xC3\xA0\r\n");
  write_bytes(run, "ab\ncd\r\n\xFF");

  // Read as Windows-1252, both files are accepted and their bytes kept untouched, multi-byte
  // sequence included.
  const Result<AuthorScenario> cp1252 =
      read_author_scenario(line, run, {"L", "1"}, TextEncoding::kWindows1252);
  ASSERT_TRUE(cp1252.ok());
  EXPECT_EQ(cp1252.value().line_text.bytes(), "[generale]\r\nnome, Citt\xC3\xA0\r\n");
  EXPECT_EQ(cp1252.value().line_id_bytes, "L");

  // Read as UTF-8, the line converts but the run fails at 0xFF. The place is 3:1 because both
  // kinds of line end count.
  const Result<AuthorScenario> utf8 =
      read_author_scenario(line, run, {"L", "1"}, TextEncoding::kUtf8);
  ASSERT_FALSE(utf8.ok());
  EXPECT_EQ(utf8.refusal().kind, Refusal::Kind::kFile);
  EXPECT_EQ(utf8.refusal().path, run + ":3:1");
  EXPECT_EQ(utf8.refusal().reason, "sequenza UTF-8 non valida");

  // With a missing line file the refusal comes from the FileError, so its path is the bare file
  // path with no place.
  const Result<AuthorScenario> missing =
      read_author_scenario(folder.file("nessuno.txt"), run, {"L", "1"}, TextEncoding::kUtf8);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.refusal().kind, Refusal::Kind::kFile);
  EXPECT_EQ(missing.refusal().path, folder.file("nessuno.txt"));

  EXPECT_EQ(encoding_named("utf-8"), TextEncoding::kUtf8);
  EXPECT_EQ(encoding_named("cp1252"), TextEncoding::kWindows1252);
  EXPECT_EQ(encoding_named("latin1"), std::nullopt);
}

}  // namespace
}  // namespace scenario::authoring
