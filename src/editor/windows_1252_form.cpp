#include "editor/windows_1252_form.h"

#include <optional>
#include <stdexcept>

#include "text/cp1252.h"
#include "text/line_ends.h"
#include "text/utf8.h"

namespace scenario::editor {

Windows1252Form windows_1252_form(std::string_view utf8, records::SourceText text) {
  Windows1252Form form;
  form.bytes.reserve(utf8.size());
  int line = 1;
  int column = 1;
  std::size_t line_begin = 0;                  // in the converted bytes
  std::vector<std::size_t> fault_line_begins;  // of each finding
  // Counts the character at `at`, whose form ends at `form_end`: a line end
  // starts a line (a CR LF once, at its LF), any other character takes a
  // column.
  const auto count = [&](std::size_t at, std::size_t form_end) {
    switch (text::line_end_length(utf8, at)) {
      case 0:
        ++column;
        break;
      case 1:
        ++line;
        column = 1;
        line_begin = form_end;
        break;
      default:  // the CR of a CR LF
        break;
    }
  };
  for (std::size_t at = 0; at < utf8.size();) {
    if (const std::size_t end = text::ascii_run_end(utf8, at); end > at) {
      // A run of ASCII bytes, the same in both forms, copied at once: most
      // texts are nothing else, and the editor converts the whole text at
      // every change.
      const std::size_t run_begin = form.bytes.size();
      form.bytes.append(utf8.substr(at, end - at));
      for (std::size_t i = at; i < end; ++i)
        count(i, run_begin + (i - at) + 1);
      at = end;
      continue;
    }
    const std::optional<text::Utf8Sequence> sequence = text::utf8_sequence(utf8, at);
    const std::size_t length = sequence ? sequence->length : 1;
    const std::string_view character = utf8.substr(at, length);
    std::string reason;
    if (!sequence) {
      reason = "sequenza UTF-8 non valida";
    } else if (sequence->code_point < 0x80) {
      form.bytes += character;  // ASCII, the same byte in both
    } else {
      try {
        form.bytes += text::utf8_to_cp1252(character);
      } catch (const std::invalid_argument& error) {
        reason = "\"" + std::string(character) + "\": " + error.what();
      }
    }
    if (!reason.empty()) {
      diagnostics::Diagnostic fault;
      fault.severity = diagnostics::Severity::kError;
      fault.text = text;
      fault.line = line;
      fault.column = column;
      fault.end_column = column;
      fault.id = std::string(kUnrepresentableCharacter);
      fault.message = reason + "; il testo è controllato con \"" +
                      std::string(1, kStandInCharacter) + "\" al suo posto";
      form.bytes += kStandInCharacter;
      form.unrepresentable.push_back(std::move(fault));
      fault_line_begins.push_back(line_begin);
    }
    count(at, form.bytes.size());
    at += length;
  }
  // Each finding shows its whole line, as the check's do.
  for (std::size_t i = 0; i < form.unrepresentable.size(); ++i) {
    const std::size_t begin = fault_line_begins[i];
    std::size_t end = begin;
    while (end < form.bytes.size() && !text::is_line_end(form.bytes[end]))
      ++end;
    form.unrepresentable[i].source_line = form.bytes.substr(begin, end - begin);
  }
  return form;
}

}  // namespace scenario::editor
