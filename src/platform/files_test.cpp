/*
 * Checks files.h on a real temporary folder. replace_file and PendingFile must leave either the
 * old bytes or all the new ones, and never a temporary name behind. Temporary names must be
 * recognised only in their exact form, and leftovers are removed only where they are ours. Paths
 * too long for the system are refused before anything is written, and tail reading, existence,
 * removal and the executable's paths are checked as well.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/temporary_names.h"
#include "test_support.h"

namespace scenario::platform {
namespace {

using scenario::testing::read_bytes;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// Files the tests only read are seeded with write_bytes, so only the writing under test goes
// through replace_file.
void write_text(const std::string& path, std::string_view text) {
  replace_file(path, [&](OutputFile& out) { out.write(text); });
}

TEST(ReplaceFile, WritesExactlyTheBytesGivenAndNothingElse) {
  TempFolder folder;
  const std::string path = folder.file("a.dat");
  // A NUL, CR and LF check that nothing converts line ends or stops at a zero byte.
  write_text(path, std::string("\0\1\2\r\n", 5));
  EXPECT_EQ(read_bytes(path), std::string("\0\1\2\r\n", 5));
  // Only the target is left: the temporary file has taken its name.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
}

TEST(ReplaceFile, AShorterFileReplacesALongerOneWhole) {
  TempFolder folder;
  const std::string path = folder.file("a.txt");
  write_bytes(path, std::string(5000, 'x'));
  // 5000 bytes replaced by 5 show the file is replaced whole, not overwritten in place with the
  // old tail kept.
  write_text(path, "short");
  EXPECT_EQ(read_bytes(path), "short");
}

TEST(ReplaceFile, AFailureWhileWritingKeepsTheOldFileAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder.file("a.dat");
  write_bytes(path, "old contents");
  EXPECT_THROW(replace_file(path,
                            [](OutputFile& out) {
                              out.write(std::string_view("partial"));
                              // Thrown after bytes are already in the temporary file; the
                              // exception passes out of replace_file.
                              throw FileError("x", "injected");
                            }),
               FileError);
  EXPECT_EQ(read_bytes(path), "old contents");
  // The partly written temporary file was removed as the failure unwound.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
}

// Files that take their places together or not at all: until commit() the
// targets keep their bytes, and a pending file let go leaves nothing.
TEST(PendingFile, TakesTheTargetsPlaceOnlyWhenCommitted) {
  TempFolder folder;
  const std::string kept = folder.file("kept.dat");
  const std::string replaced = folder.file("replaced.dat");
  const std::string fresh = folder.file("fresh.dat");
  write_bytes(kept, "old kept");
  write_bytes(replaced, "old replaced");
  {
    // Never committed: its temporary file goes away when it leaves the block, and kept.dat keeps
    // its bytes.
    PendingFile dropped(kept, [](OutputFile& out) { out.write(std::string_view("new kept")); });
    PendingFile first(replaced, [](OutputFile& out) { out.write(std::string_view("new")); });
    PendingFile second(fresh, [](OutputFile& out) { out.write(std::string_view("fresh")); });
    // Before commit the target is untouched and the fresh target does not exist yet.
    EXPECT_EQ(read_bytes(replaced), "old replaced");
    EXPECT_FALSE(std::filesystem::exists(fresh));
    first.commit();
    second.commit();
    // A second commit is refused with std::logic_error, not FileError.
    EXPECT_THROW(second.commit(), std::logic_error);
  }
  EXPECT_EQ(read_bytes(kept), "old kept");
  EXPECT_EQ(read_bytes(replaced), "new");
  EXPECT_EQ(read_bytes(fresh), "fresh");
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"fresh.dat", "kept.dat", "replaced.dat"}));
}

// Bytes written by position land where they are asked to, in any order.
TEST(ReplaceFile, WritesByPositionInAnyOrder) {
  TempFolder folder;
  const std::string path = folder.file("placed.dat");
  replace_file(path, [](OutputFile& out) {
    // Out of order, and the first write starts past the end; the gap before offset 4 reads as
    // zeros until the later writes fill it.
    out.write_at(4, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("EF"), 2));
    out.write_at(0, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("AB"), 2));
    out.write_at(2, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("CD"), 2));
  });
  EXPECT_EQ(read_bytes(path), "ABCDEF");
}

// Room made ahead for more bytes than are written shows in nothing that
// reads back: the file holds what was written, no more.
TEST(ReplaceFile, RoomMadeAheadLeavesOnlyTheBytesWritten) {
  TempFolder folder;
  const std::string path = folder.file("roomy.dat");
  replace_file(path, [](OutputFile& out) {
    // Room for 1 MiB is asked for but only 4 bytes are written; the size stays what the writes
    // made it.
    out.expect_size(std::uint64_t{1} << 20);
    out.write_at(2, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("CD"), 2));
    out.write_at(0, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("AB"), 2));
  });
  EXPECT_EQ(read_bytes(path), "ABCD");
}

TEST(ReplaceFile, AMissingFolderNamesTheFileAndTheReason) {
  TempFolder folder;
  const std::string path = folder.file("missing/a.dat");
  try {
    write_text(path, "x");
    FAIL() << "expected FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), path);
    // The reason ends with strerror's text for the failed creation.
    EXPECT_NE(error.reason().find("No such file or directory"), std::string::npos)
        << error.reason();
  }
  EXPECT_TRUE(folder.entries().empty());
}

TEST(ReplaceFile, ATargetHeldByAFolderFailsAndLeavesNoTemporary) {
  TempFolder folder;
  // A folder holds the target's name, so the new file cannot take its place, and the folder must
  // be left as it was.
  std::filesystem::create_directory(folder.file("a.dat"));
  EXPECT_THROW(write_text(folder.file("a.dat"), "x"), FileError);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.dat"});
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("a.dat")));
}

TEST(TemporaryNames, AreHiddenRandomAndRecognisedOnlyInTheirOwnForm) {
  // Twelve characters follow ".<name>.tmp-". Since 395 = 35 + 10 × 36 gives "za" at the front, the
  // value is written in base 36, lowest digit first, with 0-9 then a-z.
  EXPECT_EQ(temporary_name("a.dat", 0), ".a.dat.tmp-000000000000");
  EXPECT_EQ(temporary_name("a.dat", 35 + 36 * 10), ".a.dat.tmp-za0000000000");
  // check_path_length adds kTemporaryNameExtra to measure the temporary name, so it must equal
  // what a name grows by.
  EXPECT_EQ(temporary_name("a.dat", 1).size(), std::string("a.dat").size() + kTemporaryNameExtra);
  // Two draws give different names, except by a chance too small to matter.
  EXPECT_NE(temporary_name("a.dat", system_random("a.dat")),
            temporary_name("a.dat", system_random("a.dat")));
  struct Case {
    const char* name;
    bool ours;
  };
  // Only twelve lowercase base-36 characters after this target's own prefix count as ours.
  const Case cases[] = {
      {".a.dat.tmp-0123456789az", true},
      {".a.dat.tmp-0123456789a", false},    // one character short
      {".a.dat.tmp-0123456789azz", false},  // one too many
      {".a.dat.tmp-0123456789AZ", false},   // not our alphabet
      {".a.dat.tmp-123-0", false},          // the pattern of another program
      {".b.dat.tmp-0123456789az", false},   // another target's
      {"a.dat.tmp-0123456789az.", false},
      {"a.dat", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_temporary_name_of(c.name, "a.dat"), c.ours) << c.name;
}

TEST(ReplaceFile, RemovingLeftoversTakesOnlyOurOwnRegularTemporaryFilesOfEachTarget) {
  TempFolder folder;
  TempFolder other_folder;
  const std::string path = folder.file("a.dat");
  const std::string second = folder.file("c.dat");
  const std::string elsewhere = other_folder.file("a.dat");
  // Three leftovers of ours: two targets share one folder and one is in another.
  write_bytes(folder.file(".a.dat.tmp-0123456789az"), "left by a killed run");
  write_bytes(folder.file(".c.dat.tmp-abcdefghijkl"), "left by a killed run");
  write_bytes(other_folder.file(".a.dat.tmp-mnopqrstuvwx"), "left by a killed run");
  // The entries from here on must survive: the wrong alphabet, another target's name, a folder and
  // a symbolic link in our form of name, and the target.
  write_bytes(folder.file(".a.dat.tmp-0123456789AZ"), "someone else's");
  write_bytes(folder.file(".b.dat.tmp-0123456789az"), "another target's");
  write_bytes(folder.file("a.dat"), "the target");
  std::filesystem::create_directory(folder.file(".a.dat.tmp-zzzzzzzzzzzz"));
  std::filesystem::create_symlink(folder.file("a.dat"), folder.file(".a.dat.tmp-yyyyyyyyyyyy"));
  // The folder's two targets are not adjacent in this list, yet both are matched in one listing of
  // it.
  const std::string* paths[] = {&path, &elsewhere, &second};
  remove_leftover_temporaries(paths);
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{
                                  ".a.dat.tmp-0123456789AZ", ".a.dat.tmp-yyyyyyyyyyyy",
                                  ".a.dat.tmp-zzzzzzzzzzzz", ".b.dat.tmp-0123456789az", "a.dat"}));
  EXPECT_TRUE(other_folder.entries().empty());
  EXPECT_EQ(read_bytes(path), "the target");
}

TEST(ReplaceFile, ANameTooLongForTheSystemIsRefusedBeforeAnythingIsWritten) {
  TempFolder folder;
  // This is the longest target name whose temporary name still fits the 255-byte limit.
  const std::size_t longest = 255 - kTemporaryNameExtra;
  EXPECT_NO_THROW(check_path_length(folder.file(std::string(longest, 'n'))));
  const std::string too_long = folder.file(std::string(longest + 1, 'n'));
  try {
    check_path_length(too_long);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), too_long);
    EXPECT_EQ(error.reason(),
              "nome troppo lungo: 256 byte con il nome temporaneo di scrittura, al massimo 255");
  }
  // Over 4100 slashes make the whole path too long while its last name is one byte, so only the
  // path limit is crossed.
  const std::string deep = folder.path().string() + std::string(4100, '/') + "n";
  EXPECT_THROW(check_path_length(deep), FileError);
  EXPECT_TRUE(folder.entries().empty());
}

TEST(Files, ExistenceReadingAndRemoval) {
  TempFolder folder;
  const std::string path = folder.file("t.txt");
  EXPECT_FALSE(file_exists(path));
  EXPECT_NO_THROW(remove_file(path));  // removing a missing file is no error
  write_bytes(path, "abc");
  EXPECT_TRUE(file_exists(path));
  EXPECT_EQ(read_file(path), "abc");
  remove_file(path);
  EXPECT_FALSE(file_exists(path));
  EXPECT_THROW(read_file(path), FileError);
  EXPECT_FALSE(file_exists(folder.path().string()));  // a folder is not a file
}

TEST(Files, TheTailOfAFileAndItsSize) {
  TempFolder folder;
  const std::string path = folder.file("t.bin");
  write_bytes(path, std::string("0123456789\0xy", 13));
  // These are the last 4 of 13 bytes, read from offset 9, with a NUL among them.
  const FileTail last = read_file_tail(path, 4);
  EXPECT_EQ(last.file_size, 13u);
  EXPECT_EQ(last.bytes, std::string("9\0xy", 4));
  const FileTail all = read_file_tail(path, 100);  // more than the file holds
  EXPECT_EQ(all.file_size, 13u);
  EXPECT_EQ(all.bytes, std::string("0123456789\0xy", 13));
  EXPECT_EQ(read_file_tail(path, 0).bytes, "");
  write_bytes(path, "");
  // An empty file gives size 0 and, since min(4, 0) is 0, no bytes to read.
  EXPECT_EQ(read_file_tail(path, 4).file_size, 0u);
  try {
    read_file_tail(folder.file("missing.bin"), 4);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), folder.file("missing.bin"));
    // The reason starts with the prefix read_file_tail puts before strerror's text.
    EXPECT_TRUE(error.reason().starts_with("lettura non riuscita: ")) << error.reason();
  }
}

TEST(Paths, JoinsWithThePlatformSeparatorAndFindsTheExecutable) {
  EXPECT_EQ(join_path("dir", "name.txt"), std::string("dir") + kPathSeparator + "name.txt");
  const std::string folder = executable_folder();
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
  // executable_folder must be the parent of executable_file as std::filesystem splits the path.
  EXPECT_EQ(std::filesystem::path(executable_file()).parent_path().string(), folder);
  EXPECT_TRUE(file_exists(executable_file()));
  EXPECT_NE(folder, std::filesystem::current_path().string() + "/nonexistent");
}

}  // namespace
}  // namespace scenario::platform
