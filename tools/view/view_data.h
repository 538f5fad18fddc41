#pragma once

#include <string>

#include "authoring/binary_inputs.h"

namespace scenario::tools {

// Everything the interactive view shows of a compiled scenario, as one JSON
// object for the page's script (tools/view/page/view.js reads it by these
// names). The text is safe inside a script element: "</" is written "<\/".
// Positions are metres from the start of the line; runs go from 0 on.
//
//   line_id, train            the identity (UTF-8)
//   line_length, track_end    metres; the cells reach track_end
//   metres_per_cell           records/track_geometry.h
//   curves_from_plan          whether `curves` comes from line data
//   fields                    every cell field's name, in file order
//   columns                   {FIELD: [{value, cells}]}: each field's
//                             values as runs of cells
//   track_texts               {FIELD: {VALUE: {meaning, shown}}} for the
//                             track fields (authoring/cell_description.h),
//                             once for each value that occurs
//   occupants                 {CELL: {meanings, shown: {FIELD: TEXT},
//                             slot}} for each cell with an occupant or a
//                             value: the index of its set of meanings, each
//                             occupant field's value in words, and the
//                             header slot its occupant names, where it
//                             names one (authoring::slot_named_by)
//   occupant_meanings         [{FIELD: MEANING}]: the sets; set 0 is a free
//                             cell's, for every cell not in `occupants`
//   slots                     [{slot, role, fields: [{name, value,
//                             meaning}]}]: every non-empty header slot
//                             (records/slot_roles.h)
//   stations                  [{name, position, slot, cell}]: cell is the
//                             stop cell, or null
//   items                     [{kind, name, cell, position, detail, text}]:
//                             kind is signal, slow, warning, indicator,
//                             board or abatement; name is the occupant's
//                             name (records::cell_type_name); detail is a
//                             signal's aspect (2 main, 1 distant), a slow
//                             order's speed or a board's slot; text a
//                             board's caption
//   slow_sections             [{start, end, speed}]
//   speed_limits, gradients,
//   adhesions                 [{start, end, value}] (authoring/scenario_view.h)
//   terrain                   [{start, end, terrain, tunnel}]
//   curves                    [{start, end, curve_class, side}]
//   heights                   [{position, height}]
//   plan                      null without line data, else {last_metre,
//                             x_kinds, y_kinds: [{kind, metres}], points}:
//                             every metre's x and y exactly as the file
//                             holds them, as the walk of the line compiler
//                             ({curvature, metres}: metres that follow from
//                             the two before by that curvature, checked bit
//                             for bit) and the points it does not give
//                             ({x, y}, "NaN" or "Infinity" where JSON has
//                             no number). The page thins the plan only when
//                             it draws it.
std::string view_data_json(const authoring::CompiledFiles& scenario);

}  // namespace scenario::tools
