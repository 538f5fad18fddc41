#pragma once

// The faulty pairs of texts the check's tests read: the annotated cases,
// each giving one diagnostic, and the pairs of the other tests, for the
// tests that check them once more another way (the line half reused).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace scenario::diagnostics {

// What a failing comparison prints of a diagnostic: its place, id, message,
// related places and fixes.
void PrintTo(const Diagnostic& diagnostic, std::ostream* out);

namespace check_cases {

// A place in a text, as an annotated text marks it.
struct Place {
  records::SourceText text = records::SourceText::kNone;
  int line = 0;
  int column = 0;
  int end_column = 0;
};

// A text with its marks taken out, and the places they marked: "{...}"
// where the diagnostic points, "<...>" the related place that explains it.
struct Unmarked {
  std::string text;
  std::optional<Place> marked;   // {...}
  std::optional<Place> related;  // <...>
};
Unmarked unmark(std::string_view annotated, records::SourceText which);

// The lines, each followed by CR LF.
std::string joined(const std::vector<std::string>& lines);

// A line of 10000 m and a run over it that check clean, with rows added.
std::string line_with(const std::vector<std::string>& general,
                      const std::vector<std::string>& entries);
std::string run_with(const std::vector<std::string>& rows);
std::string station(const std::string& position, const std::string& length,
                    const std::string& name);
std::string signal(const std::string& position);

// A pair of annotated texts that checks to one diagnostic, its id and
// message, and how many fixes it offers (each mends it).
struct AnnotatedCase {
  std::string id;
  std::string line;  // annotated
  std::string run;   // annotated
  std::string message;
  std::size_t fixes = 0;
};
const std::vector<AnnotatedCase>& annotated_cases();

struct TextPair {
  std::string name;
  std::string line;
  std::string run;
};

// Two sign boards on one cell of the line: the code the compile records
// last.
TextPair sign_boards_on_one_cell();
// A trailing comma on ten rows of the line, a speed not a multiple of 5 in
// the run.
TextPair trailing_comma_on_ten_rows();
// 120 rows of the line that are no entries, then a misspelt one: more
// diagnostics than a check gives.
TextPair more_than_a_hundred_unread_rows();

// Every faulty pair above, the annotated ones with their marks taken out.
std::vector<TextPair> faulty_pairs();

}  // namespace check_cases
}  // namespace scenario::diagnostics
