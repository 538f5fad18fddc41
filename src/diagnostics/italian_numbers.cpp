#include "diagnostics/italian_numbers.h"

namespace scenario::diagnostics {

bool read_with_vowel(std::int64_t n) {
  if (n < 0)
    return false;  // "meno ..."
  const std::string digits = std::to_string(n);
  // The word begins with that of the leading group of up to three digits:
  // "ottocento", "undicimila", "ottantamila".
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  const std::string group = digits.substr(0, lead);
  if (group.front() == '8')
    return true;
  if (group == "11")
    return true;
  // "uno" alone; "mille", "un milione" read otherwise.
  return digits == "1";
}

std::string the_many(std::int64_t n) {
  return (read_with_vowel(n) ? "gli " : "i ") + std::to_string(n);
}

std::string of_the_many(std::int64_t n) {
  return (read_with_vowel(n) ? "degli " : "dei ") + std::to_string(n);
}

}  // namespace scenario::diagnostics
