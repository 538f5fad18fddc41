/*
 * Builds and recognises the hidden names a file takes beside its target. temporary_name writes
 * `random` in base 36 into twelve characters, lowest digit first. is_temporary_name_of takes the
 * pieces off in the same order: the dot, the target, the mark, and then a tail of only the
 * alphabet's characters.
 */
#include "platform/temporary_names.h"

namespace scenario::platform {
namespace {

constexpr std::string_view kRandomAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string temporary_name(std::string_view target_name, std::uint64_t random) {
  std::string name = ".";
  name += target_name;
  name += kTemporaryMark;
  // 36^12 is below 2^63: twelve base-36 digits of the random bits.
  for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) {
    // Lowest digit first: random 37 gives '1' (37 % 36), then '1' (from 37 / 36 = 1), then ten
    // '0'.
    name += kRandomAlphabet[random % kRandomAlphabet.size()];
    random /= kRandomAlphabet.size();
  }
  return name;
}

bool is_temporary_name_of(std::string_view name, std::string_view target_name) {
  // The length is checked first, so the tail left after the mark is exactly twelve characters long
  // and only its alphabet is left to test.
  if (name.size() != target_name.size() + kTemporaryNameExtra || !name.starts_with('.'))
    return false;
  name.remove_prefix(1);
  if (!name.starts_with(target_name))
    return false;
  name.remove_prefix(target_name.size());
  if (!name.starts_with(kTemporaryMark))
    return false;
  name.remove_prefix(kTemporaryMark.size());
  return name.find_first_not_of(kRandomAlphabet) == std::string_view::npos;
}

}  // namespace scenario::platform
