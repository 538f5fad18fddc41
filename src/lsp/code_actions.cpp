/*
 * Builds the answer to a code action request from the findings already published for a text. Each
 * fix's edits are first placed. Their 1-based Windows-1252 line and column become byte offsets in
 * the editor's text, which are used to test overlaps, and protocol positions in the client's
 * encoding. A first loop offers every fix of each finding whose range meets the requested bytes,
 * and records the kinds of those findings. A second loop takes each recorded kind and gathers the
 * first fix of every finding of that kind in the whole text, skipping fixes that clash with ones
 * already taken. It offers that as one action when at least two findings are covered.
 */
#include "lsp/code_actions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lsp/diagnostic_conversion.h"
#include "text/cp1252.h"

namespace scenario::lsp {
namespace {

// An edit placed in its text: its bytes there, to tell overlaps, and its
// protocol form.
struct PlacedEdit {
  std::string uri;
  // Byte offsets in the editor text's content, as a half-open range [begin, end); begin == end
  // marks an insertion.
  std::size_t begin = 0;
  std::size_t end = 0;
  Json edit;
};

// column is the 1-based first character and end_column the 1-based last one, so they map to the
// 0-based characters [column - 1, end_column). For example, column 3 and end_column 5 cover
// characters 2 to 4. Values below 1 are clamped, and end is never before begin, so an empty place
// with end_column = column - 1 becomes an insertion at begin.
std::optional<PlacedEdit> placed(const diagnostics::TextEdit& edit, PositionEncoding encoding,
                                 const EditorTexts& texts) {
  const EditorText* text = texts.text(edit.text);
  // An edit whose text cannot be found is dropped, and the fix-level placed below then drops the
  // whole fix.
  if (text == nullptr)
    return std::nullopt;
  const std::size_t begin =
      text->lines.offset_of_character(static_cast<std::size_t>(std::max(edit.line, 1) - 1),
                                      static_cast<std::size_t>(std::max(edit.column, 1) - 1));
  const std::size_t end = std::max(
      begin,
      text->lines.offset_of_character(static_cast<std::size_t>(std::max(edit.end_line, 1) - 1),
                                      static_cast<std::size_t>(std::max(edit.end_column, 0))));
  // Turns a byte offset back into the protocol's line and character in the client's encoding.
  const auto position = [&](std::size_t offset) {
    const Position at = text->lines.position_of(offset, encoding);
    return Json{{"line", at.line}, {"character", at.character}};
  };
  return PlacedEdit{text->uri, begin, end,
                    Json{{"range", {{"start", position(begin)}, {"end", position(end)}}},
                         {"newText", text::cp1252_to_utf8(edit.new_text)}}};
}

// The edits of a fix, or none where one of them has no text to go in.
std::optional<std::vector<PlacedEdit>> placed(const diagnostics::Fix& fix,
                                              PositionEncoding encoding, const EditorTexts& texts) {
  // Edits are placed all or nothing: if any edit of a fix has no text, no part of the fix is
  // offered.
  std::vector<PlacedEdit> edits;
  for (const diagnostics::TextEdit& edit : fix.edits) {
    std::optional<PlacedEdit> one = placed(edit, encoding, texts);
    if (!one)
      return std::nullopt;
    edits.push_back(std::move(*one));
  }
  return edits;
}

// Groups the edits by URI into a WorkspaceEdit's changes map, keeping their order within each URI.
Json workspace_edit(const std::vector<PlacedEdit>& edits) {
  Json changes = Json::object();
  for (const PlacedEdit& edit : edits) {
    if (!changes.contains(edit.uri))
      changes[edit.uri] = Json::array();
    changes[edit.uri].push_back(edit.edit);
  }
  return Json{{"changes", std::move(changes)}};
}

// Ranges are half-open, so [2,5) and [5,7) do not overlap, and neither do an insertion at 5 and a
// replacement of [2,5). An insertion at 5 inside [2,7) does overlap.
bool overlaps(const PlacedEdit& a, const PlacedEdit& b) {
  if (a.uri != b.uri)
    return false;
  if (a.begin == a.end && b.begin == b.end)
    return a.begin == b.begin;  // two insertions at one place: their order is unknown
  return a.begin < b.end && b.begin < a.end;
}

std::string kind_of(const diagnostics::Diagnostic& diagnostic) {
  // This is the same choice lsp_diagnostic makes for the published "code", so the group title
  // names what the editor shows.
  return diagnostic.code ? std::to_string(*diagnostic.code) : diagnostic.id;
}

}  // namespace

Json code_actions(const std::vector<diagnostics::Diagnostic>& found, records::SourceText own,
                  std::size_t begin, std::size_t end, PositionEncoding encoding,
                  const EditorTexts& texts) {
  Json actions = Json::array();
  const EditorText* text = texts.text(own);
  // Without the requesting text, no finding can be located, so the answer is an empty list.
  if (text == nullptr)
    return actions;
  std::vector<std::string> kinds;  // of the findings asked about, in order
  for (const diagnostics::Diagnostic& diagnostic : found) {
    if (diagnostic.fixes.empty())
      continue;
    // Both ends are taken on the finding's first line, so a finding is matched only by that line's
    // span.
    const std::size_t first = text->lines.offset_of_character(
        static_cast<std::size_t>(std::max(diagnostic.line, 1) - 1),
        static_cast<std::size_t>(std::max(diagnostic.column, 1) - 1));
    const std::size_t last =
        std::max(first, text->lines.offset_of_character(
                            static_cast<std::size_t>(std::max(diagnostic.line, 1) - 1),
                            static_cast<std::size_t>(std::max(diagnostic.end_column, 0))));
    // The test is inclusive at both ends. A bare cursor at byte 10 therefore meets a finding
    // covering bytes 8 to 10.
    if (last < begin || first > end)
      continue;
    const Json published = lsp_diagnostic(diagnostic, text->lines, encoding, texts);
    // Only the first fix that can be placed is preferred, because preferred turns false only after
    // an action has been pushed.
    bool preferred = true;
    for (const diagnostics::Fix& fix : diagnostic.fixes) {
      const std::optional<std::vector<PlacedEdit>> edits = placed(fix, encoding, texts);
      if (!edits)
        continue;
      actions.push_back({{"title", fix.title},
                         {"kind", kQuickFix},
                         {"diagnostics", Json::array({published})},
                         {"isPreferred", preferred},
                         {"edit", workspace_edit(*edits)}});
      preferred = false;
    }
    // A kind is recorded once, in first-seen order, even when none of that finding's fixes could
    // be placed.
    if (std::find(kinds.begin(), kinds.end(), kind_of(diagnostic)) == kinds.end())
      kinds.push_back(kind_of(diagnostic));
  }
  for (const std::string& kind : kinds) {
    std::vector<PlacedEdit> all;
    Json covered = Json::array();
    // This pass walks every finding of the text, not only those in the requested range.
    for (const diagnostics::Diagnostic& diagnostic : found) {
      if (diagnostic.fixes.empty() || kind_of(diagnostic) != kind)
        continue;
      std::optional<std::vector<PlacedEdit>> edits =
          placed(diagnostic.fixes.front(), encoding, texts);
      // A fix is skipped as a whole if any of its edits clashes with an edit already taken, so the
      // combined edit never holds conflicting changes.
      if (!edits || std::any_of(edits->begin(), edits->end(), [&](const PlacedEdit& edit) {
            return std::any_of(all.begin(), all.end(),
                               [&](const PlacedEdit& taken) { return overlaps(edit, taken); });
          }))
        continue;
      all.insert(all.end(), edits->begin(), edits->end());
      covered.push_back(lsp_diagnostic(diagnostic, text->lines, encoding, texts));
    }
    // A single covered finding already has its own actions, so only two or more make a group
    // action.
    if (covered.size() < 2)
      continue;
    actions.push_back({{"title", "correggi tutti i " + std::to_string(covered.size()) + " \"" +
                                     kind + "\" del testo, ognuno con la sua prima correzione"},
                       {"kind", kQuickFix},
                       {"diagnostics", std::move(covered)},
                       {"edit", workspace_edit(all)}});
  }
  return actions;
}

}  // namespace scenario::lsp
