// Reading a file a user names, on Windows.

#include <windows.h>

#include <algorithm>

#include "platform/file_error.h"
#include "platform/user_file.h"
#include "platform/windows_text.h"

namespace scenario::platform {
namespace {

// Closes the handle on every way out.
class Handle {
 public:
  // Owns a handle from CreateFileW; INVALID_HANDLE_VALUE, which a failed opening gives, is never
  // closed.
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE)
      CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Turns a Windows error code, as given by GetLastError, into a FileError with the system's text
// for it.
FileError read_failure(const std::string& path, DWORD error) {
  return FileError(path, "lettura non riuscita: " + system_reason(error));
}

}  // namespace

std::string read_user_file(const std::string& path, const UserFileLimit& limit) {
  const std::wstring wide = to_wide(path);
  // A folder is refused by its attributes before any opening; when the attributes cannot be read,
  // the opening below meets the failure and reports it.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw FileError(path, std::string(kFolderReason));
  // OPEN_EXISTING fails on a missing name rather than creating it; FILE_SHARE_READ lets others
  // read, but not write, while the handle is open.
  const Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE)
    throw read_failure(path, GetLastError());
  // A console, a pipe or any other handle that is not a disk file is refused before a byte is
  // read.
  if (GetFileType(file.get()) != FILE_TYPE_DISK)
    throw FileError(path, std::string(kNotOnDiskReason));
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size))
    throw read_failure(path, GetLastError());
  // The declared size is only a first guess: the loop still reads to the end and refuses growth
  // past the limit.
  const auto declared = static_cast<std::uint64_t>(size.QuadPart);
  if (declared > limit.bytes)
    throw FileError(path, too_large_reason(declared, limit));

  // Read to the end, never holding more than one byte beyond the limit.
  std::string bytes(static_cast<std::size_t>(std::min(declared, limit.bytes) + 1), '\0');
  std::size_t done = 0;
  for (;;) {
    // A full buffer means either growth past the limit, which throws, or a need for room, which
    // doubles it up to limit + 1. Example: limit 10 and declared size 4 give a buffer of 5, then
    // 10, then 11; an eleventh byte read makes done 11, which throws.
    if (done == bytes.size()) {
      if (done > limit.bytes)
        throw FileError(path, too_large_reason(done, limit));
      bytes.resize(std::min<std::size_t>(bytes.size() * 2, limit.bytes + 1));
    }
    // ReadFile takes a DWORD count, so each call asks for at most 2^30 bytes however much room is
    // left.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data() + done, chunk, &got, nullptr))
      throw read_failure(path, GetLastError());
    // A successful read of zero bytes is the end of the file.
    if (got == 0)
      break;
    done += got;
  }
  // Drops the unused room, keeping exactly the bytes read.
  bytes.resize(done);
  return bytes;
}

void refuse_unreplaceable(const std::string& path) {
  // Only a folder is refused here; a name that does not exist yet passes, to be created by the
  // writing.
  const DWORD attributes = GetFileAttributesW(to_wide(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw FileError(path, "non si può sostituire: " + std::string(kFolderReason));
}

bool anything_named(const std::string& path) {
  // Any name whose attributes can be read counts as present, whether file, folder or device.
  return GetFileAttributesW(to_wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace scenario::platform
