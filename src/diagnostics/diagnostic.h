#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/compile_state.h"

namespace scenario::diagnostics {

enum class Severity : std::uint8_t {
  kError,    // a code the compile records, or what loses what the author wrote
  kWarning,  // what the format accepts and an author almost never means
  kNote,     // worth knowing, usually meant (an entry disabled by a dash)
};

// Places in the texts are 1-based lines and columns, one column per byte of
// the text (a character of Windows-1252); a range includes its end column,
// and an empty range (a place between two characters) has end_column =
// column - 1.

// Another place that explains a diagnostic: the row that put the occupant
// of a taken cell, the other of two stations too close, the row a value
// was taken from.
struct RelatedPlace {
  records::SourceText text = records::SourceText::kNone;
  int line = 0;
  int column = 0;
  int end_column = 0;
  std::string source_line;  // the whole line, Windows-1252 bytes
  std::string message;      // Italian, UTF-8

  bool operator==(const RelatedPlace&) const = default;
};

// One replacement in a text: the range from (line, column) to (end_line,
// end_column) is replaced by `new_text`; an empty range inserts it.
struct TextEdit {
  records::SourceText text = records::SourceText::kNone;
  int line = 0;
  int column = 0;
  int end_line = 0;
  int end_column = 0;
  std::string new_text;  // Windows-1252 bytes, as the text holds them

  bool operator==(const TextEdit&) const = default;
};

// A mending a tool can apply without reading the message: its edits, in
// any order, none overlapping another.
struct Fix {
  std::string title;  // Italian, UTF-8: what applying it does
  std::vector<TextEdit> edits;

  bool operator==(const Fix&) const = default;
};

// One finding about an author's texts, at a place of one of them.
struct Diagnostic {
  Severity severity = Severity::kError;
  // The text it is found in; kNone for a finding about the scenario as a
  // whole.
  records::SourceText text = records::SourceText::kNone;
  // The line and columns of the field it points at (0: no place).
  int line = 0;
  int column = 0;
  int end_column = 0;
  // The whole line, Windows-1252 bytes, for showing it with a caret.
  std::string source_line;
  std::optional<std::int32_t> code;  // errors only
  std::string id;                    // the code's name, or the warning's
  std::string message;               // Italian, UTF-8
  std::optional<std::string> suggestion;
  std::vector<RelatedPlace> related;
  std::vector<Fix> fixes;

  bool operator==(const Diagnostic&) const = default;
};

}  // namespace scenario::diagnostics
