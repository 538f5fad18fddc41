#pragma once

#include <cstdint>

#include "bench/generated_scenario.h"

namespace scenario::bench {

// The generated texts of a line with faults planted in them, for measuring
// the authors' check: a hundred on the longest line, half of them errors
// the compile records (signals on a taken cell, speeds that are no number,
// sign boards on the cells of speed indicators) and half keywords misspelt
// on rows with values (errors of the tools: rows the compile does not
// read). The generated texts give no diagnostic of their own.
//
// With kRun, the hundred faults all go into the run text (40 signals given
// twice, 30 speeds that are no number, 30 misspelt rows); with kLine, only
// the 15 sign boards on taken cells go into the line text: the two halves
// of the check measured apart.
struct PlantedFaults {
  std::int32_t errors = 0;
  std::int32_t misspelt_rows = 0;
};
enum class FaultedText { kBoth, kRun, kLine };
GeneratedTexts with_planted_faults(GeneratedTexts texts, PlantedFaults& planted,
                                   FaultedText where = FaultedText::kBoth);

}  // namespace scenario::bench
