#pragma once

#include "authoring/scenario_view.h"
#include "tools/plot/svg_canvas.h"

namespace scenario::tools {

// The whole picture of a compiled scenario: title, plan view, facts and
// legend beside it, and the profiles along the distance below. The
// canvas keeps every text's box, so a test can check that none overlap.
SvgCanvas plot_scenario(const authoring::ScenarioView& view);

}  // namespace scenario::tools
