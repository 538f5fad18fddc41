/*
 * Tests read_user_file against a ten-byte limit. A regular file up to the limit comes back byte
 * for byte. Each refusal goes through outcome_of, which checks that the thrown FileError names the
 * path and returns its reason.
 */
#include "platform/user_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

#include "platform/file_error.h"
#include "test_support.h"

namespace scenario::platform {
namespace {

using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// Ten bytes, so that an eleven-byte file is refused and a ten-byte one is read whole.
constexpr UserFileLimit kTenBytes{10, "un file di prova"};

// The reason of the refusal of `path`, or "letto" when it is read.
std::string outcome_of(const std::string& path) {
  // Only a FileError is caught; any other exception leaves the test and fails it.
  try {
    read_user_file(path, kTenBytes);
    return "letto";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), path);
    return error.reason();
  }
}

TEST(ReadUserFile, ReadsARegularFileUpToTheLimitWhole) {
  TempFolder folder;
  const std::string empty = folder.file("empty");
  const std::string full = folder.file("full");
  write_bytes(empty, "");
  // Built with an explicit length because the literal holds a NUL; exactly the limit, with a CR
  // and an LF that must come back unchanged.
  write_bytes(full, std::string("0123456\0\r\n", 10));
  EXPECT_EQ(read_user_file(empty, kTenBytes), "");
  EXPECT_EQ(read_user_file(full, kTenBytes), std::string("0123456\0\r\n", 10));
}

TEST(ReadUserFile, RefusesWhatIsNotARegularFileOfAtMostTheLimit) {
  TempFolder folder;
  const std::string large = folder.file("large");
  write_bytes(large, std::string(11, 'x'));
  const std::string pipe = folder.file("pipe");
  // The FIFO exists with no writer, so a reader that opened it blocking would hang the test here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // opening it must not wait for a writer
  const std::string missing = folder.file("missing");

  EXPECT_EQ(outcome_of(folder.path().string()), "è una cartella, non un file");
  EXPECT_EQ(outcome_of(large), "troppo grande: 11 byte, oltre i 10 di un file di prova");
  EXPECT_EQ(outcome_of(pipe), "non è un file su disco (un dispositivo, una pipe o un socket)");
  // A character device that never ends must be refused by its type before any read.
  EXPECT_EQ(outcome_of("/dev/zero"),
            "non è un file su disco (un dispositivo, una pipe o un socket)");
  // A missing file fails at the opening, so the reason ends with the system's own message.
  EXPECT_EQ(outcome_of(missing), "lettura non riuscita: No such file or directory");
}

}  // namespace
}  // namespace scenario::platform
