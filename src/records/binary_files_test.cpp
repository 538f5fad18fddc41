// The three binary files against bytes written out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "records/cell_file.h"
#include "records/line_data_file.h"
#include "records/table_file.h"
#include "test_support.h"

namespace scenario::records {
namespace {

using scenario::testing::hex_bytes;
using scenario::testing::to_hex;

// Gathers the whole table file in memory for comparison with bytes written out by hand.
std::string table_bytes(const HeaderTable& table) {
  return collect_bytes([&](const ByteConsumer& out) { encode_table_file(table, out); });
}

// One empty record in field order: kind, three 32-bit longs, a byte, the text count, five shorts,
// four bytes and a long: 1 + 12 + 1 + 2 + 10 + 4 + 4 = 34 bytes.
const char* const kEmptyRecordHex =
    "00 00000000 00000000 00000000 00 0000 0000 0000 0000 0000 0000 00 00 00 00 00000000";

TEST(ScenarioTableFile, AResetTableIs87EmptyRecordsOf34ZeroBytes) {
  EXPECT_EQ(hex_bytes(kEmptyRecordHex), std::string(34, '\0'));
  HeaderTable table{};
  table[5].text = "x";
  table[85].long_d = 7;
  // reset must clear both the text and the long, or a leftover would show as a byte that is not
  // zero among the 87 * 34 = 2958.
  reset(table);
  EXPECT_EQ(table_bytes(table), std::string(2958, '\0'));
}

TEST(ScenarioTableFile, ARecordWithTextLandsAtTheDocumentedOffsets) {
  HeaderTable table{};
  TableRecord& record = table[0];
  record.kind = 8;
  record.long_a = -600;
  record.long_b = 600;
  record.long_c = 0x01020304;
  record.byte_a = 0xAB;
  record.text = "Ab\xE0";
  record.short_a = 610;
  record.short_b = -2;
  record.short_c = 22;
  record.short_d = 3;
  record.short_e = 40;
  record.byte_b = 1;
  record.byte_c = 50;
  record.byte_d = 2;
  record.byte_e = 3;
  record.long_d = 78900;
  // The last record, index 86, carries a five-character text, so the count must lengthen only its
  // own record.
  table[86].text = "30527";

  // Little-endian two's complement: -600 is a8fdffff, 610 is 6202, -2 is feff, and 78900 = 0x13434
  // is 34340100. The byte 0xE0 of the text passes as it is.
  const std::string expected = hex_bytes(
                                   "08 a8fdffff 58020000 04030201 ab"  // kind, long_a..c, byte_a
                                   " 0300 4162e0"                      // text: count 3, bytes
                                   " 6202 feff 1600 0300 2800"         // short_a..e
                                   " 01 32 02 03"                      // byte_b..e
                                   " 34340100") +                      // long_d
                               std::string(85 * 34, '\0') +
                               hex_bytes(
                                   "00 00000000 00000000 00000000 00 0500 3330353237"
                                   " 0000 0000 0000 0000 0000 00 00 00 00 00000000");
  const std::string actual = table_bytes(table);
  // Each text adds its bytes to its record's 34: three for record 0 and five for record 86.
  EXPECT_EQ(actual.size(), 2958u + 3 + 5);
  EXPECT_EQ(to_hex(actual), to_hex(expected));
}

TEST(CellFile, EachCellIs15BytesInFieldOrder) {
  // Two cells; the second keeps its defaults and gives fifteen zero bytes.
  CellArray cells(2);
  CellRecord& cell = cells[0];
  cell.type = 1;
  cell.value_a = 0x1234;
  cell.value_b = -1;
  cell.value_c = 2222;
  cell.value_d = 20;
  cell.tempo = 230;
  cell.approach = 81;
  cell.terrain = 2;
  cell.speed_limit = 23;
  cell.gradient = 102;
  cell.adhesion = 95;
  // A cell is a type byte, four 16-bit values and six bytes: -1 comes out as ffff and 2222 as
  // ae08.
  const std::string expected = hex_bytes(
      "01 3412 ffff ae08 1400 e6 51 02 17 66 5f"
      "00 0000 0000 0000 0000 00 00 00 00 00 00");
  const std::string actual =
      collect_bytes([&](const ByteConsumer& out) { encode_cell_file(cells, out); });
  EXPECT_EQ(to_hex(actual), to_hex(expected));
}

TEST(LineDataFile, ElementsAreTaggedAndColumnXComesFirst) {
  // Metres 0 to 2, so three elements in each column.
  PlanArray plan(2);
  plan.set_int16(0, PlanArray::kX, 0);
  plan.set_int16(1, PlanArray::kX, -2);
  plan.set_double(2, PlanArray::kX, 1.5);
  plan.set_int16(0, PlanArray::kY, 0);
  plan.set_int16(1, PlanArray::kY, 1);
  // metre 2 of column y stays unset
  const std::string expected = hex_bytes(
      "0200 0000  0200 feff  0500 000000000000f83f"  // x: int16 0, int16 -2, double 1.5
      "0200 0000  0200 0100  0000");                 // y: int16 0, int16 1, unset
  const std::string actual =
      collect_bytes([&](const ByteConsumer& out) { encode_line_data_file(plan, out); });
  EXPECT_EQ(to_hex(actual), to_hex(expected));
}

TEST(LineDataFile, LargeArraysStreamInChunksWithTheSameBytes) {
  // Column y gets 100001 doubles and column x stays unset. That is 100001 two-byte tags plus
  // 100001 ten-byte elements.
  PlanArray plan(100000);
  for (std::int32_t m = 0; m <= 100000; ++m)
    plan.set_double(m, PlanArray::kY, m * 0.5);
  std::size_t chunks = 0;
  std::size_t total = 0;
  encode_line_data_file(plan, [&](std::span<const std::uint8_t> chunk) {
    ++chunks;
    total += chunk.size();
  });
  EXPECT_EQ(total, 100001u * 2 + 100001u * 10);
  // More than one call shows that the consumer is handed pieces, not one buffer.
  EXPECT_GT(chunks, 1u);
}

// Elements of all three kinds, 2, 4 and 10 bytes long, mixed so that every
// chunk boundary falls in a different place of an element's bytes: each
// element still comes out whole and in order.
TEST(LineDataFile, MixedElementsCrossChunksWhole) {
  using scenario::testing::le16;
  using scenario::testing::le64_double;
  const std::int32_t last_metre = 30000;
  PlanArray plan(last_metre);
  std::string expected;
  for (int column : {PlanArray::kX, PlanArray::kY}) {
    for (std::int32_t m = 0; m <= last_metre; ++m) {
      // Adding the column shifts the pattern between columns; lengths of 2, 4 and 10 bytes cycle,
      // so the chunk boundaries fall at varying offsets within elements.
      switch ((m + column) % 3) {
        case 0:
          expected += le16(0);
          break;
        case 1:
          plan.set_int16(m, column, static_cast<std::int16_t>(-m));
          expected += le16(2) + le16(static_cast<std::int16_t>(-m));
          break;
        default:
          plan.set_double(m, column, m + 0.25);
          expected += le16(5) + le64_double(m + 0.25);
      }
    }
  }
  std::vector<std::size_t> sizes;
  std::string actual;
  encode_line_data_file(plan, [&](std::span<const std::uint8_t> chunk) {
    sizes.push_back(chunk.size());
    actual.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
  });
  // Compared with == so that a mismatch prints the two sizes rather than two strings of some
  // hundred thousand bytes.
  EXPECT_TRUE(actual == expected) << "sizes " << actual.size() << " and " << expected.size();
  EXPECT_GT(sizes.size(), 3u);
  // No piece may exceed the writer's chunk size, however elements straddle its boundaries.
  for (std::size_t size : sizes)
    EXPECT_LE(size, LittleEndianWriter::kChunk);
}

// The plan a compile lays is encoded while it is walked: the same layout,
// each element in its place whatever block it falls into.
TEST(LineDataFile, ACourseIsEncodedMetreByMetreInTheColumnsLayout) {
  // Metres 0 to 5. start sets metres 0 and 1 as int16 values. The straight gives doubles on which
  // x stays 0 and y counts metres: 0000000000000040 is 2.0 and 0000000000000840 is 3.0.
  PlanCourse course(5);
  course.start();
  course.lay_straight(4);  // metres 2 and 3 straight on along +y; 4 and 5 unset
  const std::string expected = hex_bytes(
      "0200 0000  0200 0000  0500 0000000000000000  0500 0000000000000000  0000 0000"
      "0200 0000  0200 0100  0500 0000000000000040  0500 0000000000000840  0000 0000");
  // The course is encoded through a consumer that gets each piece with its offset;
  // collect_placed_bytes puts the pieces back together.
  const std::string actual = collect_placed_bytes(
      [&](const PlacedByteConsumer& out) { encode_line_data_file(course, out); });
  EXPECT_EQ(to_hex(actual), to_hex(expected));

  // Never started (the compile stopped before its first entry): all unset.
  const std::string unset = collect_placed_bytes(
      [&](const PlacedByteConsumer& out) { encode_line_data_file(PlanCourse(2), out); });
  EXPECT_EQ(to_hex(unset), to_hex(hex_bytes("0000 0000 0000  0000 0000 0000")));
  // The size must be known without encoding, both for a laid course and for one never started.
  EXPECT_EQ(line_data_file_size(course), expected.size());
  EXPECT_EQ(line_data_file_size(PlanCourse(2)), unset.size());
}

// Short and long courses (a long one is walked on two threads, a column on
// each): every byte placed exactly once, the whole the array's own bytes.
TEST(LineDataFile, ACourseOfManyBlocksGivesTheBytesOfItsArrayEachPlacedOnce) {
  for (const std::int32_t last_metre : {60000, 400000}) {
    PlanCourse course(last_metre);
    course.start();
    course.lay_straight(9000);
    course.lay_curve(0.002, 20000);
    course.lay_curve(-0.0005, 20001);
    course.lay_straight(45000);
    course.lay_curve(0.001, last_metre - 1);
    std::mutex placing;
    std::string placed;
    std::vector<bool> covered;
    // The consumer may be called from two threads at once, hence the mutex. covered catches any
    // byte placed twice, and any left unplaced.
    encode_line_data_file(course, [&](std::uint64_t offset, std::span<const std::uint8_t> bytes) {
      const std::lock_guard lock(placing);
      const auto at = static_cast<std::size_t>(offset);
      if (placed.size() < at + bytes.size()) {
        placed.resize(at + bytes.size());
        covered.resize(at + bytes.size());
      }
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_FALSE(covered[at + i]) << "byte " << at + i << " written twice";
        covered[at + i] = true;
        placed[at + i] = static_cast<char>(bytes[i]);
      }
    });
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](bool b) { return b; }));
    // The reference is the same course as a PlanArray, encoded through the plain consumer.
    const PlanArray array = course.array();
    const std::string from_array =
        collect_bytes([&](const ByteConsumer& out) { encode_line_data_file(array, out); });
    EXPECT_TRUE(placed == from_array) << placed.size() << " bytes against " << from_array.size();
    EXPECT_EQ(line_data_file_size(course), from_array.size());
    const std::string walked_once = collect_placed_bytes([&](const PlacedByteConsumer& out) {
      // A single walk must give the same bytes as the default.
      encode_line_data_file(course, out, PlanWalks::kOne);
    });
    EXPECT_TRUE(walked_once == from_array);
    // The last curve is laid up to its bound exclusive: metre last_metre - 2 holds a double and
    // metre last_metre - 1 stays unset.
    EXPECT_EQ(array.kind(last_metre - 2, PlanArray::kY), PlanArray::Kind::kDouble);
    EXPECT_EQ(array.kind(last_metre - 1, PlanArray::kY), PlanArray::Kind::kUnset);
  }
}

// A failure while writing either column (a full disk) reaches the caller,
// whichever of the two threads meets it.
TEST(LineDataFile, AFailureWhileWritingALongCourseReachesTheCaller) {
  PlanCourse course(400000);
  course.start();
  course.lay_straight(399999);
  // Column x of this course, mostly ten-byte doubles, fills about four million bytes. So offset
  // 1000 fails within column x and offset 6000000 within column y.
  for (const std::uint64_t failing_from : {std::uint64_t{1000}, std::uint64_t{6000000}}) {
    EXPECT_THROW(
        encode_line_data_file(course,
                              [&](std::uint64_t offset, std::span<const std::uint8_t>) {
                                if (offset >= failing_from && offset < failing_from + 400000)
                                  throw std::runtime_error("disk full");
                              }),
        std::runtime_error);
  }
}

}  // namespace
}  // namespace scenario::records
