#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace scenario::platform {

// Writer handed to the callback of replace_file. Every failure throws
// FileError naming the target path. A file is written either in order
// (write) or by position (write_at), not both: a positioned write may move
// the place where the next write() goes.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void write(std::span<const std::uint8_t> bytes) = 0;
  // The bytes at `offset` from the start of the file; the file grows to
  // hold them, and a gap before them reads as zero bytes. May be called
  // from two threads at once, for places that do not overlap.
  virtual void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // Tells that the file will hold `size` bytes in all, before they are
  // written: where the system can, it makes room for them at once rather
  // than a page at a time as they come (a 20 MB file is then written in
  // two thirds of the time). Writes nothing that reads back; a file the
  // room cannot be made for is left to its writes to fail.
  virtual void expect_size(std::uint64_t size) = 0;
  void write(std::string_view bytes) {
    write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
};

bool file_exists(const std::string& path);

// Reads the whole file as bytes. Throws FileError.
std::string read_file(const std::string& path);

// The last `count` bytes of a file (all of it when it is shorter) and the
// file's whole size, read without the bytes before them. Throws FileError.
struct FileTail {
  std::uint64_t file_size = 0;
  std::string bytes;
};
FileTail read_file_tail(const std::string& path, std::uint64_t count);

// Removes the file if it exists. Throws FileError when it exists and cannot be
// removed.
void remove_file(const std::string& path);

// Throws FileError when `path`, or the temporary name it takes while it
// is written (temporary_names.h), is longer than this system's files
// allow: a name of more than 255 bytes (POSIX) or 255 UTF-16 units
// (Windows), a whole path of more than 4095 bytes (POSIX) or 259 UTF-16
// units (Windows, whose programs take no longer path by default).
void check_path_length(const std::string& path);

// Removes what a killed run of ours may have left beside each of `paths`:
// files whose names have the form of one's temporary names
// (temporary_names.h), regular files only (never a folder or a link), on
// POSIX systems only those owned by this user. Each folder is looked
// through once for all its paths. To be called while holding the folder's
// lock (folder_lock.h), when no run of ours is writing there. A leftover
// that cannot be removed is left alone: it harms nothing but room.
void remove_leftover_temporaries(std::span<const std::string* const> paths);

// Replaces the file at path with exactly the bytes that `write` produces.
// The bytes go to a temporary file in the same folder (anonymous where the
// system allows it, else under a temporary name no one can guess), which
// then takes the target's name (linked to it where no file has it yet, renamed over it
// otherwise), so the target holds either its old bytes or all the new ones,
// never a part. On any failure the temporary file is removed, the
// target is untouched, and FileError is thrown. The file is not flushed to
// disk: the system writes it back on its own schedule.
// A program (FileKind::kProgram) may be run: on POSIX systems its mode
// lets whoever may read it execute it, set before it takes the target's
// name; elsewhere the kind makes no difference.
enum class FileKind { kData, kProgram };
void replace_file(const std::string& path, const std::function<void(OutputFile&)>& write,
                  FileKind kind = FileKind::kData);

// replace_file in two steps, for files that are to take their targets'
// places together or not at all: the constructor writes the temporary file
// whole (throwing FileError as replace_file does, the target untouched),
// commit() then gives it the target's name. A pending file never committed
// is removed when it goes: the target keeps its old bytes.
class PendingFile {
 public:
  PendingFile(const std::string& path, const std::function<void(OutputFile&)>& write,
              FileKind kind = FileKind::kData);
  PendingFile(PendingFile&&) noexcept;
  PendingFile& operator=(PendingFile&&) noexcept;
  ~PendingFile();

  // Throws FileError when the temporary file cannot take the target's
  // place; it is then removed. Once only.
  void commit();

 private:
  struct Temporary;  // the system's handle and name of the temporary file
  std::string path_;
  std::unique_ptr<Temporary> temporary_;
};

}  // namespace scenario::platform
