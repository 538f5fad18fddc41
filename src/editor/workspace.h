#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/checker.h"
#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"
#include "editor/text_names.h"
#include "editor/windows_1252_form.h"

namespace scenario::editor {

// One text open in the editor: its path, its content as the editor holds it
// (UTF-8) and the editor's version of it.
struct OpenText {
  std::string path;
  std::string content;
  int version = 0;
};

// A change of an open text: the bytes [begin, end) of its UTF-8 content
// replaced by `replacement`.
struct TextChange {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string replacement;
};

// Reads a text from disk that is not open in the editor (a partner text):
// its bytes, Windows-1252 as `check` reads them; none where it cannot be
// read.
using PartnerReader = std::function<std::optional<std::string>(const std::string& path)>;
// The line texts (LINE_linea.txt) and run texts (LINE_TRAIN-.txt) on disk in
// a folder, by full path.
using FolderLister = std::function<std::vector<std::string>(const std::string& folder)>;

// The author's session as an editor sees it: the texts open in it and the
// scenarios they make. A line text and a run text of the same line in one
// folder are one scenario (the identity comes from their names); a partner
// that is not open is read from disk as `check` reads it. Knows nothing of
// the protocol the editor speaks.
class Workspace {
 public:
  // By default the partners are read from disk and the folders listed there.
  Workspace();
  Workspace(PartnerReader read_partner, FolderLister list_folder);

  void open(const std::string& path, std::string content, int version);
  // Applies `changes` in order, each on the content the previous one left.
  // False (nothing changed) for a text that is not open or a change beyond
  // its end.
  bool change(const std::string& path, const std::vector<TextChange>& changes, int version);
  void close(const std::string& path);

  const OpenText* find(const std::string& path) const;

  // The open texts whose diagnostics a change of `path` changes: the text
  // itself, and for a line text every open run of that line, for a run text
  // its line when it is open.
  std::vector<std::string> affected_by(const std::string& path) const;

  // Every finding of the check in the text at `path` (open), at its places
  // in it: the check of its scenario, the characters Windows-1252 cannot
  // hold, the findings about the scenario as a whole at its first line. A
  // line text is checked with its first open run, else with its first run
  // on disk, else alone (then only what is found in the line text is kept).
  std::vector<diagnostics::Diagnostic> diagnostics_of(const std::string& path);

  // The two texts of the scenario `path` belongs to, as they are compiled,
  // and its identity (UTF-8).
  struct Scenario {
    std::string line_path;
    std::string run_path;  // empty: no run text at all
    std::string line_id;
    std::string train_number;
  };
  std::optional<Scenario> scenario_of(const std::string& path) const;

  // The compile of the scenario `path` belongs to, as the check's first
  // pass runs it (traced: every row with its fields and what it placed),
  // and which of its two texts `path` is. None for a text of no scenario.
  struct Traced {
    std::unique_ptr<diagnostics::Pass> pass;
    records::SourceText text = records::SourceText::kNone;
  };
  // `content` (none: the open text's own) stands for the text at `path`.
  std::optional<Traced> traced(const std::string& path, const std::string* content = nullptr) const;

  // The Windows-1252 bytes of a text of the scenario: the open one as it
  // stands in the editor (a character the code page cannot hold compiled as
  // kStandInCharacter), else the one on disk; none where there is neither.
  std::optional<std::string> compiled_bytes(const std::string& path) const;

 private:
  struct CachedCheck {
    std::string line_bytes;
    std::string run_bytes;
    std::string line_id;
    std::string train_number;
    diagnostics::CheckOutcome outcome;
    // The line half of that check, reused when only the run text changed.
    diagnostics::LineHalfCache line_half;
  };
  const diagnostics::CheckOutcome& check(const Scenario& scenario, const std::string& line_bytes,
                                         const std::string& run_bytes);
  std::vector<std::string> line_candidates(const std::string& run_path) const;
  std::vector<std::string> open_runs_of(const std::string& line_path) const;

  PartnerReader read_partner_;
  FolderLister list_folder_;
  std::map<std::string, OpenText> open_;
  // The form each open text is compiled in, made once for each of its
  // versions: a change publishes the diagnostics of two texts, each of
  // which reads both.
  std::map<std::string, Windows1252Form> forms_;
  // The last check of each pair of texts (line path, run path), with its
  // line half for the next check after an edit of the run text alone.
  std::map<std::pair<std::string, std::string>, CachedCheck> checks_;
};

}  // namespace scenario::editor
