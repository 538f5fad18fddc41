#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace scenario::text {

// A place in a text, in bytes from its start: 32 bits, so that the places
// of the hundred thousand fields of a long text take half the room. Texts
// are far shorter (an author's text is refused beyond 4 MiB); a place past
// 4 GiB is kept as the last one that fits.
using TextOffset = std::uint32_t;

inline TextOffset text_offset(std::size_t at) {
  return at > std::numeric_limits<TextOffset>::max() ? std::numeric_limits<TextOffset>::max()
                                                     : static_cast<TextOffset>(at);
}

// Where a field stands in its text: its line and its first and last column
// (1-based, one column per character of the Windows-1252 text), and its
// bytes [begin, end) in the whole text. An empty field has last_column =
// first_column - 1.
struct FieldSpan {
  int line = 0;
  int first_column = 0;
  int last_column = 0;
  TextOffset begin = 0;
  TextOffset end = 0;
  // The bytes from the start of the field's line to its line end.
  TextOffset line_begin = 0;
};

// One value field of an entry, as authors know it: the one reference of
// what each field of each keyword is, which messages, the authors' guide
// and the editor's help read. All in Italian.
struct ValueField {
  std::string_view name;       // "posizione", "velocità"
  bool is_text = false;        // a text field; otherwise a number
  std::string_view unit = {};  // "m", "km/h", "per mille", "s"; empty: a count or a code
  // The values the compile accepts, and what it does with others.
  std::string_view range = {};
  // What it becomes: the record or cell field it fills, and what the
  // compile and the finishing pass do with it.
  std::string_view becomes = {};
};

// One kind of entry of a description text, as people know it: its keyword
// as written in the texts and its value fields in order.
struct EntryInfo {
  std::string_view keyword;
  std::span<const ValueField> values;
};

// How a keyword field was taken.
enum class KeywordUse : std::uint8_t {
  kExamined,     // tested against the entry kinds (an entry follows, or it is passed over)
  kDashSkipped,  // it holds a "-": passed over by the dash rule
};

// Told what the reading of a text does, field by field, for the authors'
// diagnostics. Nothing of the compile changes whether one listens or not.
class FieldObserver {
 public:
  virtual ~FieldObserver() = default;
  // Every field read, with its place and its bytes as they stand, before it
  // is checked.
  virtual void field(const FieldSpan& span, std::string_view raw) = 0;
  // The field read last was a keyword field.
  virtual void keyword(KeywordUse use) = 0;
  // The keyword field examined last starts an entry of this kind; its value
  // fields follow, then entry_end.
  virtual void entry(const EntryInfo& kind) = 0;
  virtual void entry_end() = 0;
};

}  // namespace scenario::text
