#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/compile_state.h"
#include "text/field_observer.h"

namespace scenario::diagnostics {

// Where in the texts an entry kind is read.
enum class EntryPlace {
  kGeneralSection,  // the line text's "[generale]" section
  kLineEntries,     // the line text after "[generale]"
  kRunRows,         // the run text
};

// One kind of entry with its value fields, drawn from the compilers' own
// entry tables: what each field is called, its unit and range, and what
// it becomes.
struct EntryReference {
  EntryPlace place;
  text::EntryInfo kind;
};

// Every entry kind of both texts: "[generale]", the line's entries, the
// run's rows, each in its table's order.
std::vector<EntryReference> entry_reference();

// The value fields of the entry kind named `keyword` (as the tables name
// it: "pendenza", "curva", "sfondo due", "stazione") in `text`; none for a
// keyword the text does not have.
std::optional<std::span<const text::ValueField>> fields_of(records::SourceText text,
                                                           std::string_view keyword);

// How messages name a field: "posizione in m", "tipo di stazione".
std::string field_named(const text::ValueField& field);

}  // namespace scenario::diagnostics
