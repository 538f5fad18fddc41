/*
 * Pins the Italian reasons of identity_value_fault for accepted and rejected values, the length
 * limit of identity_fault at its exact boundary, and the escaping of shown_identity.
 */
#include "identity/scenario_identity.h"

#include <gtest/gtest.h>

namespace scenario::identity {
namespace {

TEST(ScenarioIdentity, EachValueMustNameFilesOnLinuxAndWindows) {
  struct Case {
    std::string value;
    std::optional<std::string> fault;
  };
  // Non-ASCII characters that Windows-1252 holds pass; the escape sequence is rejected as a
  // control character before its printable bytes matter.
  const Case cases[] = {
      {"Velbrio_Dolvena", std::nullopt},
      {"Città 2", std::nullopt},
      {"€uro", std::nullopt},
      {"", "è vuoto"},
      {"a:b", "contiene :, che un nome di file non può contenere"},
      {"a/b", "contiene /, che un nome di file non può contenere"},
      {"a\\b", "contiene \\, che un nome di file non può contenere"},
      {"a\tb", "contiene un carattere di controllo"},
      {"a\x1B[2Jb", "contiene un carattere di controllo"},
      {"a\x7F", "contiene un carattere di controllo"},
      {"a\xC2\x85", "contiene un carattere di controllo"},  // U+0085, a C1 control
      {"\xC3", "non è UTF-8 valido"},
      {"\xE2\x9C\x93",
       "non è rappresentabile in Windows-1252 (il carattere U+2713 non ha forma in "
       "Windows-1252)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(identity_value_fault(c.value), c.fault) << shown_identity(c.value);
    // Each value is tried as the line id beside a valid train number and as the train number
    // beside a valid line id; a faulty value must be blamed on the part it is in.
    const auto as_line = identity_fault(c.value, "1");
    const auto as_train = identity_fault("L", c.value);
    EXPECT_EQ(as_line.has_value(), c.fault.has_value());
    if (as_line && c.fault) {
      EXPECT_EQ(as_line->part, IdentityPart::kLineId);
      EXPECT_EQ(as_line->reason, *c.fault);
      EXPECT_EQ(as_train->part, IdentityPart::kTrainNumber);
    }
  }
}

TEST(ScenarioIdentity, EveryNameItFormsFitsAFileNameWhileItIsWritten) {
  // The longest name is LINE_TRAIN_rallentamenti.txt; while written it takes
  // 18 bytes more: 19 + 18 beside the two values, 255 at most.
  const std::string line(200, 'L');
  // 200 + 18 + 19 = 237 bytes, 255 while written: the largest that fits. One more train digit
  // gives 238 and 256, the message below.
  EXPECT_EQ(identity_fault(line, std::string(18, '1')), std::nullopt);
  const auto too_long = identity_fault(line, std::string(19, '1'));
  ASSERT_TRUE(too_long);
  EXPECT_EQ(too_long->part, IdentityPart::kBoth);
  EXPECT_EQ(too_long->reason,
            "formano nomi di file troppo lunghi: il più lungo ha 238 byte, 256 mentre è scritto, "
            "e un nome di file ne ha al massimo 255");
  // Bytes count, not characters: "à" takes two.
  EXPECT_TRUE(identity_fault(
      std::string(100, 'L') + std::string(50, 'a') + "\xC3\xA0" + std::string(66, 'b'), "1"));
  // 240 + 5 + 19 = 264 bytes, beyond 255 even before the temporary extra.
  EXPECT_EQ(identity_fault(std::string(240, 'L'), "30527")->part, IdentityPart::kBoth);
}

TEST(ScenarioIdentity, AValueIsShownWithNothingThatMovesTheCursor) {
  EXPECT_EQ(shown_identity("Città"), "Città");
  EXPECT_EQ(shown_identity("a\tb\x1B[2J"), "a\\x09b\\x1B[2J");
  // The two-byte control is escaped whole; the lone lead byte at the end starts no valid sequence
  // and is escaped by itself.
  EXPECT_EQ(shown_identity("\xC2\x85\xC3"), "\\xC2\\x85\\xC3");
}

}  // namespace
}  // namespace scenario::identity
