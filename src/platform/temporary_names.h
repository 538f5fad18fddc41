#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scenario::platform {

// The hidden name a file takes beside its target while it is being
// written: ".", the target's name, ".tmp-" and twelve characters (digits
// and lower-case letters) drawn from the system's random source, so that
// no one can guess it beforehand and claim it. A run that is killed in
// between can leave such a file; the pattern lets a later run recognise
// it as one of ours.
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::size_t kTemporaryRandomLength = 12;

// How much longer a temporary name is than its target's name.
inline constexpr std::size_t kTemporaryNameExtra =
    1 + kTemporaryMark.size() + kTemporaryRandomLength;

// The temporary name of `target_name` made from `random` (its bits give the
// twelve characters).
std::string temporary_name(std::string_view target_name, std::uint64_t random);

// Whether `name` has the form of a temporary name of `target_name`.
bool is_temporary_name_of(std::string_view name, std::string_view target_name);

// Sixty-four bits from the operating system's random source. Throws
// FileError (naming `for_path`) when the source cannot be read.
std::uint64_t system_random(const std::string& for_path);

}  // namespace scenario::platform
