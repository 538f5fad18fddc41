/*
 * Builds the outline of a text: sections found in its content become namespace symbols, and rows
 * from the workspace's trace of the text become symbols under them. A single pass walks the rows
 * in the order rows_of gives them. Before each row, it opens every section whose first line is at
 * or before the row's line, and the row then joins the section opened last. Sections left after
 * the last row are appended without a children list. With no trace, only sections appear.
 */
#include "editor/field_at.h"
#include "editor/sections.h"
#include "lsp/diagnostic_conversion.h"
#include "lsp/features.h"

namespace scenario::lsp {
namespace {

// The protocol's SymbolKind.
constexpr int kSymbolNamespace = 3;
constexpr int kSymbolField = 8;
constexpr int kSymbolConstant = 14;

Json whole_lines(const LineIndex& lines, std::size_t first, std::size_t last,
                 PositionEncoding encoding) {
  const Json start = range_of_characters(lines, first, 0, 0, encoding)["start"];
  // The end character is the line's byte length, a count that is never below its number of
  // characters.
  const std::size_t end = lines.line(last).size();  // bytes: at least the characters
  return Json{{"start", start},
              {"end", range_of_characters(lines, last, end, end, encoding)["end"]}};
}

}  // namespace

Json document_symbols(const OpenDocument& document) {
  const LineIndex lines(document.content);
  std::vector<editor::Section> sections = editor::sections_of(document.content);
  std::vector<editor::FieldAt> rows;
  if (const std::optional<editor::Workspace::Traced> traced =
          document.workspace.traced(document.path))
    rows = editor::rows_of(traced->pass->trace, traced->text);

  Json symbols = Json::array();
  // Rows met before any section opens are placed at the top level.
  Json* children = nullptr;
  std::size_t section = 0;
  for (const editor::FieldAt& row : rows) {
    const auto line = static_cast<std::size_t>(row.span.line - 1);
    // The sections up to the row's line come first, each gathering its rows.
    while (section < sections.size() && sections[section].first_line <= line) {
      const editor::Section& s = sections[section++];
      const Json range = whole_lines(lines, s.first_line, s.last_line, document.encoding);
      symbols.push_back(
          {{"name", s.header},
           {"kind", kSymbolNamespace},
           {"range", range},
           {"selectionRange", whole_lines(lines, s.first_line, s.first_line, document.encoding)},
           {"children", Json::array()}});
      // children points into the last element of symbols. It is reset each time a section is
      // pushed, so it always belongs to the newest section.
      children = &symbols.back()["children"];
    }
    const std::size_t last_line =
        row.values.empty() ? line : static_cast<std::size_t>(row.values.back().span.line - 1);
    Json symbol{
        {"name", editor::row_title(row)},
        {"kind", row.row.keyword == "stazione" ? kSymbolConstant : kSymbolField},
        {"range", whole_lines(lines, line, std::max(line, last_line), document.encoding)},
        {"selectionRange",
         range_of_characters(lines, line, static_cast<std::size_t>(row.span.first_column - 1),
                             static_cast<std::size_t>(row.span.last_column), document.encoding)}};
    (children != nullptr ? *children : symbols).push_back(std::move(symbol));
  }
  // These sections follow every row, so no row belongs to them and they get no children list.
  for (; section < sections.size(); ++section) {
    const editor::Section& s = sections[section];
    symbols.push_back(
        {{"name", s.header},
         {"kind", kSymbolNamespace},
         {"range", whole_lines(lines, s.first_line, s.last_line, document.encoding)},
         {"selectionRange", whole_lines(lines, s.first_line, s.first_line, document.encoding)}});
  }
  return symbols;
}

}  // namespace scenario::lsp
