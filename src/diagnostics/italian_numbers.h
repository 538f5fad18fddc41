#pragma once

#include <cstdint>
#include <string>

namespace scenario::diagnostics {

// Numbers in Italian sentences take the article of the word they are read
// as: "i 2", "i 17", but "gli 8", "gli 11", "gli 80" (otto, undici,
// ottanta begin with a vowel).

// Whether the Italian word of `n` begins with a vowel.
bool read_with_vowel(std::int64_t n);

// "i 2", "gli 11".
std::string the_many(std::int64_t n);

// "dei 17", "degli 11".
std::string of_the_many(std::int64_t n);

}  // namespace scenario::diagnostics
