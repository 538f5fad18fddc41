/*
 * Answers completion at a cursor with the rows that may start on its line, as snippets whose
 * fields are numbered placeholders, followed by the built-in section headers. It offers nothing
 * once a comma precedes the cursor on the line, or when the text's role is kOther.
 */
#include "editor/hover_text.h"
#include "editor/rows_admitted.h"
#include "editor/sections.h"
#include "lsp/features.h"

namespace scenario::lsp {
namespace {

// The protocol's CompletionItemKind and InsertTextFormat.
constexpr int kItemKeyword = 14;
constexpr int kItemModule = 9;
constexpr int kFormatSnippet = 2;

// "stazione, ${1:posizione in m}, ${2:tipo}": the fields as placeholders.
std::string snippet_of(const text::EntryInfo& row) {
  std::string snippet(row.keyword);
  int number = 1;
  for (const text::ValueField& value : row.values) {
    std::string meaning;
    for (const char c : editor::field_label(value)) {
      if (c == '$' || c == '}' || c == '\\')
        meaning += '\\';
      meaning += c;
    }
    snippet += ", ${" + std::to_string(number++) + ":" + meaning + "}";
  }
  return snippet;
}

}  // namespace

Json completion(const OpenDocument& document, Position position) {
  const LineIndex lines(document.content);
  const std::size_t offset = lines.offset_of(position, document.encoding);
  // The line is taken from the offset the position resolves to, so line, line_start and offset all
  // describe one place in the text.
  const auto line = static_cast<std::size_t>(lines.position_of(offset, document.encoding).line);
  const std::size_t line_start = lines.offset_of_character(line, 0);
  // The part of the cursor's line before the cursor, which is searched for a comma below.
  const std::string_view before =
      std::string_view(document.content).substr(line_start, offset - line_start);
  Json items = Json::array();
  // Inside a row's values nothing new starts: signature help tells the fields.
  if (before.find(',') != std::string_view::npos)
    return items;
  const editor::TextRole role = editor::role_of(document.path);
  if (role == editor::TextRole::kOther)
    return items;
  // rows_admitted is given the whole content and the cursor's line, so the rows offered depend on
  // where in the text the cursor is.
  for (const text::EntryInfo& row : editor::rows_admitted(role, document.content, line)) {
    items.push_back({{"label", std::string(row.keyword)},
                     {"kind", kItemKeyword},
                     {"detail", editor::row_signature(row)},
                     {"insertText", snippet_of(row)},
                     {"insertTextFormat", kFormatSnippet}});
  }
  for (const std::string& header :
       editor::builtin_section_headers(role == editor::TextRole::kLine)) {
    items.push_back({{"label", header}, {"kind", kItemModule}, {"insertText", header}});
  }
  return items;
}

}  // namespace scenario::lsp
