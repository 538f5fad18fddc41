#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/author_scenario.h"
#include "diagnostics/checker.h"
#include "platform/file_error.h"
#include "records/compile_state.h"

namespace scenario::tools {

// What an author asks to compile, and where the binary files go.
struct CompileRequest {
  std::string line_text;  // the author's files, never changed
  std::string run_text;
  std::string line_id;  // as given on the command line (UTF-8)
  std::string train_number;
  std::string out_folder;
  bool write_line_data = true;
  authoring::TextEncoding encoding = authoring::TextEncoding::kWindows1252;
  // Write the binary files even when an error is recorded, as the
  // installer does; by default a partial scenario is never written.
  bool write_on_error = false;
};

struct CompileOutcome {
  // The recorded error, as the installer records it; a stamp conflict is
  // recorded as its code like any other.
  records::CompileState state;
  // Every diagnostic of the texts.
  diagnostics::CheckOutcome diagnostics;
  std::vector<std::string> files_written;
  // Files the installer would have written, held back because an error is
  // recorded (without write_on_error).
  bool held_back = false;
  // The file that could not be written, and why; files_written is then
  // empty. Every name is checked before the first file is written, so only
  // a fault that the writing itself meets (a full disk) may leave the files
  // before it in the writing order replaced.
  std::optional<platform::FileError> write_failure;
};

// Compiles the author's texts exactly as the installer compiles its own
// (memorizza_percorso: compiler, finishing pass, stamps, writers), in
// memory, and writes the binary files into the out folder under their usual
// names, unless an error is recorded (see write_on_error), under the
// folder's lock (platform::FolderLock), so that another compile or
// installation into the same folder never mixes its files with these; a
// run holding it longer than platform::kFolderLockWait makes this throw
// platform::FolderBusy, a FileError. Throws UsageError
// for an identity that cannot name the files or that Windows-1252 cannot
// hold, and platform::FileError for a text that cannot be read; a file that
// cannot be written is the outcome's write_failure, beside the diagnostics.
CompileOutcome compile_author_texts(const CompileRequest& request);

}  // namespace scenario::tools
