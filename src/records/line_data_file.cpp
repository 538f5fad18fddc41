#include "records/line_data_file.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <thread>

#include "platform/processor_placement.h"
#include "records/zeroed_memory.h"

namespace scenario::records {
namespace {

using Kind = PlanArray::Kind;

// A kind code and a double.
constexpr std::size_t kLargestElement = 10;

// Puts one element at `at`: its kind code, then its data, if any. Returns
// the place of the next one.
std::uint8_t* put_element(std::uint8_t* at, Kind kind, double value) {
  at = put_little_endian<2>(at, static_cast<std::uint16_t>(kind));
  if (kind == Kind::kInt16) {
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    return put_little_endian<2>(at, bits);
  }
  if (kind == Kind::kDouble)
    return put_little_endian<8>(at, std::bit_cast<std::uint64_t>(value));
  return at;
}

// The column's elements go straight into the writer's buffer, a buffer's
// worth at a time, through a local cursor: two million elements of the
// longest line are then a tight loop of stores rather than a call and a
// room check per field.
void encode_column(std::span<const Kind> kinds, std::span<const double> values,
                   LittleEndianWriter& writer) {
  std::size_t metre = 0;
  while (metre < kinds.size()) {
    const std::span<std::uint8_t> room = writer.room(kLargestElement);
    std::uint8_t* const start = room.data();
    std::uint8_t* const last_fit = start + (room.size() - kLargestElement);
    std::uint8_t* at = start;
    for (; metre < kinds.size() && at <= last_fit; ++metre) {
      at = put_element(at, kinds[metre], values[metre]);
    }
    writer.advance(static_cast<std::size_t>(at - start));
  }
}

// The element of a computed metre: kind code 5, then the double.
constexpr std::size_t kDoubleElement = 10;
// The element of an unset metre: kind code 0 alone.
constexpr std::size_t kUnsetElement = 2;
// Metres walked and handed on at a time: a short plan's blocks (80 KB of
// elements per column) stay in the processor's cache until they are
// written; a long plan's, four times larger, take fewer calls to write.
constexpr std::int32_t kMetresPerBlock = 8192;
constexpr std::int32_t kMetresPerLongBlock = 32768;
// From this many long blocks on, each column is walked on a thread of its own.
constexpr std::size_t kFewestBlocksForTwoWalks = 8;

// Where the parts of the two columns of a course's file lie.
struct CourseLayout {
  std::size_t first_metres = 0;  // bytes of metres 0 and 1 in a column
  std::size_t column = 0;        // bytes of one column; the y column starts here

  explicit CourseLayout(const PlanCourse& course)
      : first_metres(course.started() ? 8 : 2 * kUnsetElement),
        column(first_metres + kDoubleElement * static_cast<std::size_t>(course.cursor() - 2) +
               kUnsetElement *
                   static_cast<std::size_t>(course.last_metre() + 1 - course.cursor())) {}
  // The place of metre `metre`'s element (2 up to the cursor) in a column.
  std::size_t computed(std::int32_t metre) const {
    return first_metres + kDoubleElement * static_cast<std::size_t>(metre - 2);
  }
};

// A computed metre's element: kind code 5 and the double, two stores.
inline std::uint8_t* put_double_element(std::uint8_t* at, double value) {
  at = put_little_endian<2>(at, static_cast<std::uint16_t>(Kind::kDouble));
  return put_little_endian<8>(at, std::bit_cast<std::uint64_t>(value));
}

// Metres 0 and 1 of one column: the origin, then one metre along +y, as
// 16-bit integers; unset when the plan was never started.
void put_first_metres(const PlanCourse& course, int column, std::uint64_t at_offset,
                      const PlacedByteConsumer& out) {
  std::uint8_t bytes[2 * kLargestElement];
  const Kind kind = course.started() ? Kind::kInt16 : Kind::kUnset;
  std::uint8_t* at = put_element(bytes, kind, 0);
  at = put_element(at, kind, column == PlanArray::kY ? 1 : 0);
  out(at_offset, std::span<const std::uint8_t>(bytes, at));
}

// The unset metres from the cursor to the last metre of one column, which
// end at `end_offset`.
void put_unset_metres(const PlanCourse& course, std::uint64_t end_offset,
                      const PlacedByteConsumer& out) {
  static constexpr std::uint8_t kZeros[4096] = {};
  std::size_t left =
      static_cast<std::size_t>(course.last_metre() + 1 - course.cursor()) * kUnsetElement;
  std::uint64_t at = end_offset - left;
  while (left > 0) {
    const std::size_t part = std::min(left, sizeof kZeros);
    out(at, std::span<const std::uint8_t>(kZeros, part));
    at += part;
    left -= part;
  }
}

// Walks the computed metres a block at a time and hands on each block's
// elements of column x, of column y or of both, each at its place.
template <bool kX, bool kY, std::int32_t kMetres>
void put_computed_metres(const PlanCourse& course, const CourseLayout& layout,
                         const PlacedByteConsumer& out) {
  constexpr std::size_t kColumns = (kX ? 1 : 0) + (kY ? 1 : 0);
  constexpr std::size_t kRoom = kDoubleElement * kMetres;
  // Faulted in at once rather than on the walk's first store to each page.
  const std::unique_ptr<std::uint8_t, decltype(&std::free)> room(
      static_cast<std::uint8_t*>(allocate_zeroed(kColumns * kRoom, 1)), &std::free);
  if (room == nullptr)
    throw std::bad_alloc();
  std::uint8_t* const x_room = room.get();
  std::uint8_t* const y_room = room.get() + (kX ? kRoom : 0);
  PlanCourse::Walk walk(course);
  while (walk.metre() < course.cursor()) {
    const std::int32_t first = walk.metre();
    // Each element's place from its metre alone: no cursor that the stores
    // of the elements' bytes could be taken to change.
    walk.until(first + kMetres, [x_room, y_room, first](std::int32_t metre, double x, double y) {
      const auto place = kDoubleElement * static_cast<std::size_t>(metre - first);
      // A column not walked here leaves its room unused.
      static_cast<void>(x_room);
      static_cast<void>(y_room);
      if constexpr (kX)
        put_double_element(x_room + place, x);
      if constexpr (kY)
        put_double_element(y_room + place, y);
    });
    const std::size_t bytes = kDoubleElement * static_cast<std::size_t>(walk.metre() - first);
    const std::size_t at = layout.computed(first);
    if constexpr (kX)
      out(at, std::span<const std::uint8_t>(x_room, bytes));
    if constexpr (kY)
      out(layout.column + at, std::span<const std::uint8_t>(y_room, bytes));
  }
}

}  // namespace

void encode_line_data_file(const PlanCourse& course, const PlacedByteConsumer& out,
                           PlanWalks walks) {
  const CourseLayout layout(course);
  put_first_metres(course, PlanArray::kX, 0, out);
  put_first_metres(course, PlanArray::kY, layout.column, out);
  const auto computed = static_cast<std::size_t>(course.cursor() - 2);
  if (computed < kFewestBlocksForTwoWalks * kMetresPerLongBlock) {
    put_computed_metres<true, true, kMetresPerBlock>(course, layout, out);
  } else if (walks == PlanWalks::kOne) {
    // Both columns of a long plan in blocks four times larger: fewer,
    // longer writes.
    put_computed_metres<true, true, kMetresPerLongBlock>(course, layout, out);
  } else {
    // A long plan is walked twice at once, a column on each of two
    // threads: each column's elements are written from the cache of the
    // processor that computed them. (Handing blocks of both columns from a
    // walking thread to a writing one cost as much in moving them between
    // the processors' caches as the overlap saved.)
    std::exception_ptr y_failure;
    {
      std::jthread y_walk([&] {
        try {
          put_computed_metres<false, true, kMetresPerLongBlock>(course, layout, out);
        } catch (...) {
          y_failure = std::current_exception();
        }
      });
      platform::place_on_another_processor(y_walk);
      put_computed_metres<true, false, kMetresPerLongBlock>(course, layout, out);
    }  // joined here, whether the x column's walk ended or threw
    if (y_failure)
      std::rethrow_exception(y_failure);
  }
  put_unset_metres(course, layout.column, out);
  put_unset_metres(course, 2 * layout.column, out);
}

std::uint64_t line_data_file_size(const PlanCourse& course) {
  return 2 * static_cast<std::uint64_t>(CourseLayout(course).column);
}

void encode_line_data_file(const PlanArray& plan, const ByteConsumer& out) {
  LittleEndianWriter writer(out);
  for (int column : {PlanArray::kX, PlanArray::kY}) {
    encode_column(plan.kinds(column), plan.values(column), writer);
  }
  writer.flush();
}

}  // namespace scenario::records
