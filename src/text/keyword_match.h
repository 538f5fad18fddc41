#pragma once

#include <cstddef>
#include <string_view>

namespace scenario::text {

// Keyword tests of the description texts are containment tests on a field.

// Exact case: the characters must match as they stand.
inline bool contains(std::string_view field, std::string_view word) {
  return field.find(word) != std::string_view::npos;
}

// Any case: letters are compared after Windows-1252 lower-casing, so
// "VELOCITÀ" contains "velocit" and "Stazione" contains "stazione".
bool contains_any_case(std::string_view field, std::string_view word);

// The field without the spaces and tabs around it, as people read it.
inline std::string_view trimmed(std::string_view field) {
  // Two plain loops: every field of a text is trimmed, most of them more
  // than once, and a search for either of two characters costs a call per
  // character.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  while (first < field.size() && blank(field[first]))
    ++first;
  std::size_t end = field.size();
  while (end > first && blank(field[end - 1]))
    --end;
  return field.substr(first, end - first);
}

}  // namespace scenario::text
