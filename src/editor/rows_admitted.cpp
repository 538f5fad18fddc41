/*
 * Decides which row kinds a line text or run text admits at a given line, and which of those kinds
 * a row's keyword field names. rows_admitted finds the first section whose header holds
 * "[generale]" using sections_of, then chooses between the run rows, the general entries and the
 * line entries. row_of_keyword passes both the field and every keyword through folded, so a
 * non-ASCII character on either side becomes one "?" before holds_keyword compares them.
 */
#include "editor/rows_admitted.h"

#include <string>

#include "editor/sections.h"
#include "line/line_compiler.h"
#include "run/run_compiler.h"

namespace scenario::editor {
namespace {

// Only ASCII letters are lowered, and the header only has to contain "[generale]", so a header
// like "[Generale] x" also counts.
bool is_general(const Section& section) {
  std::string lowered = section.header;
  for (char& c : lowered)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lowered.find("[generale]") != std::string::npos;
}

// ASCII letters lowered; every byte of a character beyond ASCII as one "?".
std::string folded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      continue;
    }
    out += '?';
    // Skips the continuation bytes (10xxxxxx) of the same character, so the two bytes of "à" yield
    // one "?" and positions stay one per character.
    while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
      ++i;
  }
  return out;
}

bool holds_keyword(const std::string& field, const std::string& keyword) {
  if (keyword.size() > field.size())
    return false;
  // Tries every start position, so the keyword may sit anywhere in the field: "  stazione " and
  // "-segnale" both hold their keyword.
  for (std::size_t at = 0; at + keyword.size() <= field.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; same && i < keyword.size(); ++i)
      same = field[at + i] == keyword[i] || (field[at + i] == '?' && keyword[i] >= 'a');
    if (same)
      return true;
  }
  return false;
}

}  // namespace

std::vector<text::EntryInfo> rows_admitted(TextRole role, std::string_view text, std::size_t line) {
  if (role == TextRole::kOther)
    return {};
  const std::vector<Section> sections = sections_of(text);
  // sections.size() means no "[generale]" section was found.
  std::size_t general = sections.size();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (is_general(sections[i])) {
      general = i;
      break;
    }
  }
  // Without a "[generale]" section, or above its header, nothing is read.
  if (general == sections.size() || line < sections[general].first_line)
    return {};
  if (role == TextRole::kRun)
    return run::run_row_kinds();
  // last_line runs up to the line before the next header, so this separates the general entries
  // from the entries that follow.
  const bool in_general = line <= sections[general].last_line;
  return in_general ? line::general_entry_kinds() : line::line_entry_kinds();
}

std::optional<text::EntryInfo> row_of_keyword(const std::vector<text::EntryInfo>& kinds,
                                              std::string_view keyword_field) {
  const std::string field = folded(keyword_field);
  std::optional<text::EntryInfo> best;
  for (const text::EntryInfo& kind : kinds) {
    // When several keywords occur in the field, the longest wins; with equal lengths the strict
    // ">" keeps the earlier kind.
    if (holds_keyword(field, folded(kind.keyword)) &&
        (!best || kind.keyword.size() > best->keyword.size()))
      best = kind;
  }
  return best;
}

}  // namespace scenario::editor
