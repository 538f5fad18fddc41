// File operations on Windows.

// rand_s, the C runtime's access to the system's random source.
#define _CRT_RAND_S
#include <stdlib.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/temporary_names.h"
#include "platform/windows_text.h"

namespace scenario::platform {
namespace {

// Builds the message of every FileError raised here: the action, a colon and the system's text for
// the error code.
std::string reason(std::string_view what, DWORD error) {
  return std::string(what) + ": " + system_reason(error);
}

// Cuts at the last slash of either kind, so "a\b/c.txt" gives "a\b", and a bare name gives "." so
// that the temporary lands in the current folder.
std::string folder_of(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  return separator == std::string::npos ? "." : path.substr(0, separator);
}

// The part after the last slash of either kind, or the whole path when it has none.
std::string name_of(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Closes the handle and removes the temporary file unless the replacement
// was completed.
class TemporaryFile {
 public:
  // The handle is closed before the deletion because a file opened with no sharing cannot be
  // deleted while that handle is open; an empty name means there is nothing left to remove.
  ~TemporaryFile() {
    if (handle != INVALID_HANDLE_VALUE)
      CloseHandle(handle);
    if (!name.empty())
      DeleteFileW(name.c_str());
  }
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::wstring name;
};

class WindowsOutputFile final : public OutputFile {
 public:
  WindowsOutputFile(HANDLE handle, const std::string& target) : handle_(handle), target_(target) {}
  using OutputFile::write;

  void write(std::span<const std::uint8_t> bytes) override {
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      // Each call asks for at most 1 GiB (1 << 30), so the size always fits a DWORD; the loop
      // moves on by the count actually written, so a short write is continued rather than lost.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
      DWORD done = 0;
      if (!WriteFile(handle_, data, chunk, &done, nullptr)) {
        throw FileError(target_, reason("scrittura non riuscita", GetLastError()));
      }
      data += done;
      left -= done;
    }
  }

  void expect_size(std::uint64_t size) override {
    // The room for the file's bytes made at once; its end stays where the
    // writes put it.
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    (void)SetFileInformationByHandle(handle_, FileAllocationInfo, &room, sizeof room);
  }

  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
      OVERLAPPED at{};
      // The 64-bit offset is split into low and high halves: 0x100000010 gives Offset 0x10 and
      // OffsetHigh 1; since the handle was not opened for overlapped use, each call completes
      // before it returns.
      at.Offset = static_cast<DWORD>(offset);
      at.OffsetHigh = static_cast<DWORD>(offset >> 32);
      DWORD done = 0;
      if (!WriteFile(handle_, data, chunk, &done, &at)) {
        throw FileError(target_, reason("scrittura non riuscita", GetLastError()));
      }
      data += done;
      offset += done;
      left -= done;
    }
  }

 private:
  HANDLE handle_;
  const std::string& target_;
};

// How many random names open_temporary tries when each one is already taken before it gives up.
constexpr int kTemporaryNameAttempts = 100;

// A new file beside the target, under a temporary name no one can guess.
void open_temporary(const std::string& path, TemporaryFile& temp) {
  // CREATE_NEW fails with ERROR_FILE_EXISTS on a taken name, and only that error earns another try
  // with fresh random bits; any other error, or the hundredth clash, throws at once.
  for (int attempt = 1;; ++attempt) {
    const std::wstring name =
        to_wide(folder_of(path) + "\\" + temporary_name(name_of(path), system_random(path)));
    temp.handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (temp.handle != INVALID_HANDLE_VALUE) {
      temp.name = name;
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == kTemporaryNameAttempts) {
      throw FileError(path, reason("creazione non riuscita", error));
    }
  }
}

}  // namespace

// Two 32-bit draws of rand_s, the first shifted into the high half: draws 1 and 2 give
// 0x0000000100000002.
std::uint64_t system_random(const std::string& for_path) {
  std::uint64_t value = 0;
  for (int half = 0; half < 2; ++half) {
    unsigned int bits = 0;
    if (rand_s(&bits) != 0)
      throw FileError(for_path, "nome temporaneo non formato: fonte casuale del sistema non letta");
    value = (value << 32) | bits;
  }
  return value;
}

void check_path_length(const std::string& path) {
  constexpr std::size_t kLongestName = 255;  // UTF-16 units
  // MAX_PATH is 260 counting the terminating null, so 259 units remain for the path itself.
  constexpr std::size_t kLongestPath = MAX_PATH - 1;
  // Both limits are checked with the temporary name's extra length added, since that longer name
  // is the one the writing creates beside the target: a 250-unit name fails whenever
  // kTemporaryNameExtra exceeds 5.
  const std::size_t name = to_wide(name_of(path)).size() + kTemporaryNameExtra;
  const std::size_t whole = to_wide(path).size() + kTemporaryNameExtra;
  if (name > kLongestName) {
    throw FileError(path, "nome troppo lungo: " + std::to_string(name) +
                              " caratteri con il nome temporaneo di scrittura, al massimo " +
                              std::to_string(kLongestName));
  }
  if (whole > kLongestPath) {
    throw FileError(path, "percorso troppo lungo: " + std::to_string(whole) +
                              " caratteri con il nome temporaneo di scrittura, al massimo " +
                              std::to_string(kLongestPath));
  }
}

void remove_leftover_temporaries(std::span<const std::string* const> paths) {
  // The system's search takes a pattern: each target's own leftovers are
  // asked for, not the whole folder listed.
  for (const std::string* path : paths) {
    const std::string folder = folder_of(*path);
    const std::string target = name_of(*path);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(
        to_wide(folder + "\\." + target + std::string(kTemporaryMark) + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
      continue;
    do {
      const std::string name = to_utf8(found.cFileName);
      const DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
      // The pattern may also match files of other targets or folders, so is_temporary_name_of
      // decides; directories and reparse points are never deleted, and a failed deletion is
      // ignored.
      if ((found.dwFileAttributes & not_plain) == 0 && is_temporary_name_of(name, target))
        DeleteFileW(to_wide(folder + "\\" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
}

bool file_exists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(to_wide(path).c_str());
  // A directory counts as not existing, and so does any path whose attributes cannot be read.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string read_file(const std::string& path) {
  const HANDLE handle = CreateFileW(to_wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw FileError(path, reason("lettura non riuscita", GetLastError()));
  }
  std::string bytes;
  // Reads in 64 KiB pieces until ReadFile succeeds with zero bytes, which is the end of the file.
  char buffer[65536];
  for (;;) {
    DWORD done = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &done, nullptr)) {
      const DWORD error = GetLastError();
      CloseHandle(handle);
      throw FileError(path, reason("lettura non riuscita", error));
    }
    if (done == 0)
      break;
    bytes.append(buffer, done);
  }
  CloseHandle(handle);
  return bytes;
}

FileTail read_file_tail(const std::string& path, std::uint64_t count) {
  const HANDLE handle = CreateFileW(to_wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    throw FileError(path, reason("lettura non riuscita", GetLastError()));
  auto fail = [&](DWORD error) {
    CloseHandle(handle);
    throw FileError(path, reason("lettura non riuscita", error));
  };
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size))
    fail(GetLastError());
  FileTail tail;
  tail.file_size = static_cast<std::uint64_t>(size.QuadPart);
  // With a 100-byte file, a count of 30 starts at byte 70 and reads 30; a count of 500 starts at 0
  // and reads all 100.
  const std::uint64_t wanted = std::min(count, tail.file_size);
  LARGE_INTEGER start;
  start.QuadPart = static_cast<LONGLONG>(tail.file_size - wanted);
  if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
    fail(GetLastError());
  tail.bytes.resize(static_cast<std::size_t>(wanted));
  std::uint64_t done = 0;
  while (done < wanted) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::uint64_t>(wanted - done, 1u << 20));
    DWORD got = 0;
    if (!ReadFile(handle, tail.bytes.data() + done, chunk, &got, nullptr))
      fail(GetLastError());
    // Zero bytes before the wanted count means the file shrank after its size was read, which is
    // reported as an end-of-file error.
    if (got == 0)
      fail(ERROR_HANDLE_EOF);
    done += got;
  }
  CloseHandle(handle);
  return tail;
}

void remove_file(const std::string& path) {
  if (DeleteFileW(to_wide(path).c_str()))
    return;
  const DWORD error = GetLastError();
  // A file or folder that is already missing counts as removed.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
    throw FileError(path, reason("cancellazione non riuscita", error));
  }
}

struct PendingFile::Temporary {
  TemporaryFile file;
};

PendingFile::PendingFile(const std::string& path, const std::function<void(OutputFile&)>& write,
                         FileKind /*kind: a file's name, not its mode, makes it a program here*/)
    : path_(path), temporary_(std::make_unique<Temporary>()) {
  // If open_temporary, the write callback or the flush throws, temporary_ is destroyed as the
  // constructor unwinds, and TemporaryFile closes and deletes the partial file.
  TemporaryFile& temp = temporary_->file;
  open_temporary(path, temp);
  WindowsOutputFile out(temp.handle, path);
  write(out);
  if (!FlushFileBuffers(temp.handle)) {
    throw FileError(path, reason("scrittura non riuscita", GetLastError()));
  }
  // Only the handle is given up; the name is kept, so that a PendingFile destroyed without commit
  // still deletes its temporary.
  CloseHandle(temp.handle);
  temp.handle = INVALID_HANDLE_VALUE;
}

PendingFile::PendingFile(PendingFile&&) noexcept = default;
PendingFile& PendingFile::operator=(PendingFile&&) noexcept = default;
PendingFile::~PendingFile() = default;

void PendingFile::commit() {
  if (!temporary_)
    throw std::logic_error("a pending file committed twice");
  // temporary_ is emptied before the move, so a second commit hits the logic_error, and a failed
  // move still deletes the temporary when committing goes out of scope.
  const std::unique_ptr<Temporary> committing = std::move(temporary_);
  TemporaryFile& temp = committing->file;
  // MOVEFILE_WRITE_THROUGH makes the call return only once the rename has been flushed to disk.
  if (!MoveFileExW(temp.name.c_str(), to_wide(path_).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw FileError(path_, reason("sostituzione non riuscita", GetLastError()));
  }
  // With the name cleared, the destructor makes no deletion under the old name.
  temp.name.clear();  // the temporary file is now the target
}

void replace_file(const std::string& path, const std::function<void(OutputFile&)>& write,
                  FileKind kind) {
  // Writes, flushes and renames in one step, for callers that have nothing to do between writing
  // and replacing.
  PendingFile(path, write, kind).commit();
}

}  // namespace scenario::platform
