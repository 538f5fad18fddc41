#pragma once

#include "records/little_endian_writer.h"
#include "records/plan_array.h"
#include "records/plan_course.h"

namespace scenario::records {

// The line data file ("_linea.dat"): every plan element, column 0 (x) of all
// metres first, then column 1 (y), each as a 16-bit kind code (0 unset,
// 2 16-bit integer, 5 double) followed by its data. Layout in
// doc/line_data_file.md.
void encode_line_data_file(const PlanArray& plan, const ByteConsumer& out);

// The same bytes for the plan a compile laid, computed while they are
// encoded: the metres are walked a block at a time and each block's x and y
// elements go to their places in the two columns, so that no array of the
// plan's elements is ever held and what is handed on is still in the
// processor's cache. A long plan is walked twice at once, each column on a
// thread of its own: `out` is then called from two threads at once.
// kOne walks a long plan once on the calling thread too, for a caller that
// keeps the other processor busy itself.
enum class PlanWalks { kTwoForALongPlan, kOne };
void encode_line_data_file(const PlanCourse& course, const PlacedByteConsumer& out,
                           PlanWalks walks = PlanWalks::kTwoForALongPlan);

// The size in bytes of the line data file of the plan `course` lays.
std::uint64_t line_data_file_size(const PlanCourse& course);

}  // namespace scenario::records
