/*
 * Gathers every entry kind from the line and run compilers' tables into one list, each tagged with
 * where it is read, and answers lookups on that list. fields_of finds a keyword's value fields
 * within one text. field_named renders a field's name with its unit for use in messages.
 */
#include "diagnostics/entry_reference.h"

#include "line/line_compiler.h"
#include "run/run_compiler.h"

namespace scenario::diagnostics {

std::vector<EntryReference> entry_reference() {
  // The list is rebuilt on each call, in the order "[generale]", line entries, run rows.
  std::vector<EntryReference> all;
  for (const text::EntryInfo& kind : line::general_entry_kinds())
    all.push_back({EntryPlace::kGeneralSection, kind});
  for (const text::EntryInfo& kind : line::line_entry_kinds())
    all.push_back({EntryPlace::kLineEntries, kind});
  for (const text::EntryInfo& kind : run::run_row_kinds())
    all.push_back({EntryPlace::kRunRows, kind});
  return all;
}

std::optional<std::span<const text::ValueField>> fields_of(records::SourceText text,
                                                           std::string_view keyword) {
  for (const EntryReference& entry : entry_reference()) {
    // Run rows belong only to the run text. Both line places match any other text value, so a line
    // keyword is found whether it sits in "[generale]" or after it.
    const bool in_text =
        (entry.place == EntryPlace::kRunRows) == (text == records::SourceText::kRun);
    // The first matching kind in table order wins.
    if (in_text && entry.kind.keyword == keyword)
      return entry.kind.values;
  }
  return std::nullopt;
}

std::string field_named(const text::ValueField& field) {
  std::string named(field.name);
  // The test shows the second "pendenza" field rendered as "pendenza in per mille". A field with
  // no unit gives its bare name.
  if (!field.unit.empty())
    named += " in " + std::string(field.unit);
  return named;
}

}  // namespace scenario::diagnostics
