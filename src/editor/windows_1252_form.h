#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace scenario::editor {

// The identifier of the finding about a character the code page cannot
// hold, beside those of the check.
inline constexpr std::string_view kUnrepresentableCharacter = "unrepresentable_character";

// The character the compile reads in place of one Windows-1252 cannot hold:
// one byte for one character, so that every place keeps its column.
inline constexpr char kStandInCharacter = '?';

// A text as the editor holds it (Unicode, UTF-8) in the form it is compiled
// in (Windows-1252 bytes, one per character), with an error at each
// character the code page cannot hold (it is compiled as
// kStandInCharacter). Never fails: the editor's text is whatever the author
// typed.
struct Windows1252Form {
  std::string bytes;
  std::vector<diagnostics::Diagnostic> unrepresentable;
};
Windows1252Form windows_1252_form(std::string_view utf8, records::SourceText text);

}  // namespace scenario::editor
