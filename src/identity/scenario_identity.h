#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scenario::identity {

// The one rule for a scenario's identity, which the installer, its packages
// and every command of scenario_tool apply alike: a line identifier and a
// train number must name every file of the scenario on Linux and on Windows.

// Why `value` cannot be a line identifier or a train number, or nothing. It
// must be non-empty UTF-8 that Windows-1252 can hold, without control
// characters (C0, DEL, C1) and without any of / \ : * ? " < > |.
std::optional<std::string> identity_value_fault(std::string_view value);

// Which part of an identity a fault blames.
enum class IdentityPart { kLineId, kTrainNumber, kBoth };

struct IdentityFault {
  IdentityPart part;
  std::string reason;  // Italian, to follow the part's name
};

// Why the identity cannot name its files, or nothing: each value by
// identity_value_fault, then every name the installer forms from both
// (file_names.h), while written under its temporary name, within the 255
// bytes of a Linux file name (which holds no more than the 255 UTF-16 units
// of a Windows one: every character takes at least as many UTF-8 bytes as
// UTF-16 units).
std::optional<IdentityFault> identity_fault(std::string_view line_id,
                                            std::string_view train_number);

// A value as a message shows it: control characters and bytes that are not
// UTF-8 as \xNN, so that nothing printed can move the cursor or hide.
std::string shown_identity(std::string_view value);

}  // namespace scenario::identity
