/*
 * Runs the compiler over the two description texts, finishes and stamps the compiled records, and
 * turns them into the binary files. compile_and_complete resets the records, compiles and, when a
 * track was made, calls complete_records; memorizza_percorso writes only a kComplete result.
 * binary_file_writers is the single list that write_binary_files and prepare_binary_files both
 * use, so both produce the same files in the same order: the line data file only when a plan
 * exists, then the scenario table file, then the cell file.
 */
#include "finish/memorizza_percorso.h"

#include <stdexcept>

#include "compiler/error_codes.h"
#include "compiler/memorizza_dati.h"
#include "finish/finishing_scan.h"
#include "finish/identification_codes.h"
#include "platform/files.h"
#include "records/cell_file.h"
#include "records/line_data_file.h"
#include "records/table_file.h"

namespace scenario::finish {
namespace {

// The binary files to write, in their order: each target and how its bytes
// are written.
struct BinaryFileWriter {
  // Points into the caller's BinaryFiles, which must outlive the writer.
  const std::string* path;
  std::function<void(platform::OutputFile&)> write;
};

std::vector<BinaryFileWriter> binary_file_writers(
    const records::ScenarioRecords& records, const BinaryFiles& files,
    records::PlanWalks walks = records::PlanWalks::kTwoForALongPlan) {
  // Adapts an encoder that hands out its bytes in sequence into a writer that appends each chunk
  // to the output file.
  const auto in_order = [](const std::function<void(const records::ByteConsumer&)>& encode) {
    return [encode](platform::OutputFile& out) {
      encode([&](std::span<const std::uint8_t> bytes) { out.write(bytes); });
    };
  };
  std::vector<BinaryFileWriter> writers;
  if (records.plan) {
    // The writers outlive this call: what they read is captured as the
    // caller's records, or by value.
    writers.push_back({&files.line_data, [&records, walks](platform::OutputFile& out) {
                         // The line data file is written at offsets rather than in sequence, so
                         // its full size is declared before any bytes go to their places.
                         out.expect_size(records::line_data_file_size(*records.plan));
                         records::encode_line_data_file(
                             *records.plan,
                             [&](std::uint64_t offset, std::span<const std::uint8_t> bytes) {
                               out.write_at(offset, bytes);
                             },
                             walks);
                       }});
  }
  writers.push_back({&files.scenario_table, in_order([&records](const records::ByteConsumer& out) {
                       records::encode_table_file(records.header, out);
                     })});
  writers.push_back({&files.cell_file, in_order([&records](const records::ByteConsumer& out) {
                       records::encode_cell_file(records.cells, out);
                     })});
  return writers;
}

}  // namespace

bool complete_records(records::ScenarioRecords& records, compiler::CompileObserver* observer) {
  // Cell 1 receives the cell stamps below, so an array of fewer than two cells cannot be finished.
  if (records.cells.size() < 2)
    throw std::logic_error("the cell array has no cell 1 for the format stamp");
  if (observer != nullptr)
    observer->text_begins(records::SourceText::kNone, text::SharedText());
  finishing_scan(records.cells, records.state, observer);

  records::TableRecord& line_slot = records.header[records::kLineSlot];
  records::CellRecord& first_cell = records.cells[1];
  // The format stamps are checked and set before the identification codes: a conflict here leaves
  // both untouched, a conflict on the codes leaves the format stamps set. Example: records whose
  // cell 1 value_a is already 5121 fail here with kErrorFormatStampSet.
  if (line_slot.short_a != 0 || first_cell.value_a != 0) {
    records.state.fail(compiler::kErrorFormatStampSet);
    return false;
  }
  line_slot.short_a = kTableFormatStamp;
  first_cell.value_a = kCellFormatStamp;

  if (line_slot.long_d != 0 || first_cell.value_b != 0) {
    records.state.fail(compiler::kErrorIdentificationCodeSet);
    return false;
  }
  line_slot.long_d = codice_gara_st(records.header);
  // At most 6375: fits.
  first_cell.value_b = static_cast<std::int16_t>(codice_gara_og(records.header));
  return true;
}

void write_binary_files(const records::ScenarioRecords& records, const BinaryFiles& files) {
  for (const BinaryFileWriter& writer : binary_file_writers(records, files))
    platform::replace_file(*writer.path, writer.write);
}

std::vector<platform::PendingFile> prepare_binary_files(const records::ScenarioRecords& records,
                                                        const BinaryFiles& files,
                                                        records::PlanWalks walks) {
  std::vector<platform::PendingFile> pending;
  for (const BinaryFileWriter& writer : binary_file_writers(records, files, walks))
    pending.emplace_back(*writer.path, writer.write);
  return pending;
}

Outcome compile_and_complete(records::ScenarioRecords& records,
                             const compiler::DescriptionTexts& texts, std::int32_t& j,
                             compiler::CompileObserver* observer) {
  // j is only read here: it becomes the records' write-line-data flag before the compile.
  records.write_line_data = j;
  // The compile state and header table start clean each time, so nothing of an earlier compile of
  // the same records carries over.
  records.state = records::CompileState{};
  records.state.observer = observer;
  records::reset(records.header);
  compiler::memorizza_dati(records, texts, observer);
  // A text stopped before the line length was read leaves no track: there
  // is nothing to finish or write, and older files keep their bytes.
  Outcome outcome = Outcome::kNoTrack;
  // An empty cell array means no track; complete_records would throw on it.
  if (!records.cells.empty())
    outcome = complete_records(records, observer) ? Outcome::kComplete : Outcome::kStampConflict;
  // The observer is held only for this call, so the records do not keep the caller's pointer
  // afterwards.
  records.state.observer = nullptr;
  return outcome;
}

Outcome memorizza_percorso(records::ScenarioRecords& records,
                           const compiler::DescriptionTexts& texts, const BinaryFiles& files,
                           std::int32_t& j) {
  const Outcome outcome = compile_and_complete(records, texts, j);
  // kNoTrack and kStampConflict write nothing, so files of an earlier run keep their bytes;
  // kComplete writes even when records.state holds an error.
  if (outcome == Outcome::kComplete)
    write_binary_files(records, files);
  return outcome;
}

}  // namespace scenario::finish
