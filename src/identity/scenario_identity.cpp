/*
 * Decides whether a line identifier and a train number can name a scenario's files, and renders a
 * value for messages. identity_value_fault checks one value's bytes and characters; identity_fault
 * applies it to each part in turn, then forms every scenario file name and checks the longest,
 * plus the temporary-name extra, against the file-name limit.
 */
#include "identity/scenario_identity.h"

#include <algorithm>
#include <stdexcept>

#include "identity/file_names.h"
#include "platform/temporary_names.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace scenario::identity {
namespace {

// The longest name, in bytes, a Linux file system takes.
constexpr std::size_t kLongestFileName = 255;

bool is_control(char32_t code_point) {
  // C0 below 0x20, then DEL 0x7F and the C1 range 0x80 to 0x9F.
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

std::string escaped(unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // High nibble then low, in uppercase: byte 0x1B gives "\x1B".
  return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xFu]};
}

std::size_t name_length(const std::string& path) {
  // Bytes after the last separator of either kind; with none, find_last_of gives npos and the
  // unsigned arithmetic yields the whole length.
  return path.size() - path.find_last_of("/\\") - 1;
}

}  // namespace

std::optional<std::string> identity_value_fault(std::string_view value) {
  if (value.empty())
    return "è vuoto";
  if (!text::is_utf8(value))
    return "non è UTF-8 valido";
  for (std::size_t at = 0; at < value.size();) {
    // The whole value passed is_utf8, so each sequence is present. Only the lead byte is compared
    // with the forbidden characters; all of them are ASCII, so a multi-byte character never
    // matches.
    const text::Utf8Sequence character = *text::utf8_sequence(value, at);
    if (is_control(character.code_point))
      return "contiene un carattere di controllo";
    if (std::string_view("/\\:*?\"<>|").find(value[at]) != std::string_view::npos)
      return std::string("contiene ") + value[at] + ", che un nome di file non può contenere";
    at += character.length;
  }
  try {
    // Only whether the conversion throws matters; its result is dropped.
    text::utf8_to_cp1252(value);
  } catch (const std::invalid_argument& error) {
    return std::string("non è rappresentabile in Windows-1252 (") + error.what() + ")";
  }
  return std::nullopt;
}

std::optional<IdentityFault> identity_fault(std::string_view line_id,
                                            std::string_view train_number) {
  if (auto fault = identity_value_fault(line_id))
    return IdentityFault{IdentityPart::kLineId, std::move(*fault)};
  if (auto fault = identity_value_fault(train_number))
    return IdentityFault{IdentityPart::kTrainNumber, std::move(*fault)};
  // The folder "." gives every name a separator, so name_length measures only the name after it.
  const ScenarioFileNames names = scenario_file_names(".", line_id, train_number);
  std::size_t longest = 0;
  for (const std::string* path : all_file_names(names))
    longest = std::max(longest, name_length(*path));
  const std::size_t while_written = longest + platform::kTemporaryNameExtra;
  if (while_written <= kLongestFileName)
    return std::nullopt;
  return IdentityFault{IdentityPart::kBoth,
                       "formano nomi di file troppo lunghi: il più lungo ha " +
                           std::to_string(longest) + " byte, " + std::to_string(while_written) +
                           " mentre è scritto, e un nome di file ne ha al massimo " +
                           std::to_string(kLongestFileName)};
}

std::string shown_identity(std::string_view value) {
  std::string shown;
  for (std::size_t at = 0; at < value.size();) {
    const std::optional<text::Utf8Sequence> character = text::utf8_sequence(value, at);
    // A byte that starts no valid sequence is escaped alone and the scan moves one byte on; a
    // control character has all its bytes escaped.
    if (!character || is_control(character->code_point)) {
      const std::size_t length = character ? character->length : 1;
      for (std::size_t i = 0; i < length; ++i)
        shown += escaped(static_cast<unsigned char>(value[at + i]));
      at += length;
      continue;
    }
    shown.append(value.substr(at, character->length));
    at += character->length;
  }
  return shown;
}

}  // namespace scenario::identity
