#pragma once

namespace scenario::identity {

// The built-in scenario's identity: the line and the train its files are
// named after, and what scenario_tool takes where an author names neither.
inline constexpr char kLineId[] = "Velbrio_Dolvena";
inline constexpr char kTrainNumber[] = "30527";

}  // namespace scenario::identity
