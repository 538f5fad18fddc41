#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scenario::platform {

// The most bytes a file a user names may hold, and what such a file is, in
// Italian with its article ("un testo di descrizione"), for the refusal.
struct UserFileLimit {
  std::uint64_t bytes = 0;
  std::string_view what;
};

// Reads the whole of a file a user names on a command line: an author's
// text, notes, or a binary file of a compiled scenario. Only a regular file
// of at most `limit.bytes` bytes is read; a folder, a device, a pipe or a
// socket is refused before a byte is read, and a file larger than the limit
// (or one that grows past it while it is read) is refused without holding
// more than the limit in memory. Throws FileError naming the path and, in
// the reason, what is wrong:
//   "è una cartella, non un file"
//   "non è un file su disco (un dispositivo, una pipe o un socket)"
//   "troppo grande: N byte, oltre i M di <what>"
//   "lettura non riuscita: <the system's reason>"
std::string read_user_file(const std::string& path, const UserFileLimit& limit);

// Whether anything (a file, a folder, a device) has the name `path`: an
// optional file that is present must be read, and refused if it is not a
// file, rather than taken as absent.
bool anything_named(const std::string& path);

// Refuses, before anything is written, a file that replace_file could not
// replace: one whose name a folder or something else than a file holds, or
// one in a folder that cannot be written. A command that writes several
// files checks them all first, so that it writes all of them or none.
// Throws FileError naming the path:
//   "non si può sostituire: è una cartella"
//   "non si può sostituire: non è un file su disco (...)"
//   "creazione non possibile: <the system's reason>"
// A failure that only the writing meets (a full disk) is still thrown by
// replace_file.
void refuse_unreplaceable(const std::string& path);

// The reasons above, each made in one place for both systems' readers.
std::string too_large_reason(std::uint64_t size, const UserFileLimit& limit);
inline constexpr std::string_view kFolderReason = "è una cartella, non un file";
inline constexpr std::string_view kNotOnDiskReason =
    "non è un file su disco (un dispositivo, una pipe o un socket)";

}  // namespace scenario::platform
