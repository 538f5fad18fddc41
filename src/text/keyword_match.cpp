#include "text/keyword_match.h"

#include <array>

#include "text/cp1252.h"

namespace scenario::text {
namespace {

// cp1252_lower of every byte, looked up rather than computed: every keyword
// field of a text is tested against a dozen words, byte by byte.
constexpr std::array<unsigned char, 256> kLower = [] {
  std::array<unsigned char, 256> lower{};
  for (std::size_t c = 0; c < lower.size(); ++c)
    lower[c] = cp1252_lower(static_cast<unsigned char>(c));
  return lower;
}();

unsigned char lower(char c) {
  return kLower[static_cast<unsigned char>(c)];
}

}  // namespace

bool contains_any_case(std::string_view field, std::string_view word) {
  if (word.size() > field.size())
    return false;
  if (word.empty())
    return true;
  // Most places of a field differ from the word at its first letter.
  const unsigned char first = lower(word[0]);
  const std::size_t last_start = field.size() - word.size();
  for (std::size_t start = 0; start <= last_start; ++start) {
    if (lower(field[start]) != first)
      continue;
    std::size_t matched = 1;
    while (matched < word.size() && lower(field[start + matched]) == lower(word[matched]))
      ++matched;
    if (matched == word.size())
      return true;
  }
  return false;
}

}  // namespace scenario::text
