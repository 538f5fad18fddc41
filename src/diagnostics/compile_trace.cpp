/*
 * Records, as the compile's observer, what one compile and finishing pass read and did: keyword
 * fields, entries with their value fields, occupants placed in cells, codes recorded and a caught
 * failure. The compile calls text_begins before a text's fields, then field, keyword, entry and
 * entry_end in reading order; a field read while an entry is open becomes that entry's value.
 * Entries and values sit in blocks whose capacity is never exceeded, so the spans entries hold
 * stay valid, and blocks dropped by keep_first are kept empty for reuse. mark and back_to let one
 * line trace be lent to several run passes: back_to cuts each list back to its marked size and
 * undoes the occupant changes logged since the mark.
 */
#include "diagnostics/compile_trace.h"

#include <algorithm>

namespace scenario::diagnostics {

namespace {

// A copy of `blocks`, each block made as large as its original.
template <typename Item>
std::vector<std::vector<Item>> copied_blocks(const std::vector<std::vector<Item>>& blocks) {
  std::vector<std::vector<Item>> copy;
  copy.reserve(blocks.size());
  for (const std::vector<Item>& block : blocks) {
    // Reserving the original's capacity, not its size, keeps the copy's blocks filling up at the
    // same points, so later add_value calls never reallocate a block that spans point into.
    copy.emplace_back().reserve(block.capacity());
    copy.back().assign(block.begin(), block.end());
  }
  return copy;
}

}  // namespace

template <typename Item>
void TracedEntries::add_block(std::vector<std::vector<Item>>& blocks,
                              std::vector<std::vector<Item>>& kept, std::size_t room) {
  // Only the last kept block is tried; a smaller one stays kept and a fresh block is made instead.
  if (!kept.empty() && kept.back().capacity() >= room) {
    blocks.push_back(std::move(kept.back()));
    kept.pop_back();
    return;
  }
  blocks.emplace_back().reserve(room);
}

template <typename Item>
void TracedEntries::keep_blocks(std::vector<std::vector<Item>>& blocks,
                                std::vector<std::vector<Item>>& kept, std::size_t count) {
  // clear keeps a block's capacity, so the kept block can later stand in for one of that room.
  while (blocks.size() > count) {
    blocks.back().clear();
    kept.push_back(std::move(blocks.back()));
    blocks.pop_back();
  }
}

TracedEntries::TracedEntries(const TracedEntries& other) {
  *this = other;
}

TracedEntries& TracedEntries::operator=(const TracedEntries& other) {
  if (this == &other)
    return *this;
  entry_blocks_ = copied_blocks(other.entry_blocks_);
  field_blocks_ = copied_blocks(other.field_blocks_);
  places_ = other.places_;
  // The copied entries' values point into the copied fields.
  for (std::size_t i = 0; i < places_.size(); ++i) {
    // Entry i lives in block i / 2048 at i % 2048; entry 2050 is block 1, slot 2.
    TracedEntry& entry = entry_blocks_[i / kEntriesPerBlock][i % kEntriesPerBlock];
    entry.values = {field_blocks_[places_[i].block].data() + places_[i].offset,
                    entry.values.size()};
  }
  return *this;
}

void TracedEntries::add(records::SourceText text, const text::EntryInfo& kind, int keyword) {
  if (field_blocks_.empty())
    add_block(field_blocks_, kept_field_blocks_, kFieldsPerBlock);
  // An entry block is never filled past 2048, so entries already added keep their addresses.
  if (entry_blocks_.empty() || entry_blocks_.back().size() == kEntriesPerBlock)
    add_block(entry_blocks_, kept_entry_blocks_, kEntriesPerBlock);
  // The new entry's values start at the current end of the last field block, empty until
  // add_value.
  const Place place{static_cast<std::uint32_t>(field_blocks_.size() - 1),
                    static_cast<std::uint32_t>(field_blocks_.back().size())};
  places_.push_back(place);
  entry_blocks_.back().push_back(
      {kind, {field_blocks_.back().data() + place.offset, 0}, keyword, text, false});
}

void TracedEntries::add_value(const TracedField& field) {
  TracedEntry& entry = last();
  Place& place = places_.back();
  // A full block cannot grow, so the open entry's values move whole to a new block. With capacity
  // 2048, offset 2045 and three values, the old block is cut to 2045, the three are copied to a
  // block of 2048, the place becomes (new block, 0) and the fourth is appended there.
  if (field_blocks_.back().size() == field_blocks_.back().capacity()) {
    // The last entry's values so far move to the start of a new block.
    const std::vector<TracedField> so_far(entry.values.begin(), entry.values.end());
    field_blocks_.back().resize(place.offset);
    add_block(field_blocks_, kept_field_blocks_,
              std::max(kFieldsPerBlock, 2 * (so_far.size() + 1)));
    field_blocks_.back().assign(so_far.begin(), so_far.end());
    place = {static_cast<std::uint32_t>(field_blocks_.size() - 1), 0};
  }
  field_blocks_.back().push_back(field);
  entry.values = {field_blocks_.back().data() + place.offset, entry.values.size() + 1};
}

void TracedEntries::keep_first(std::size_t count) {
  if (count >= size())
    return;
  if (count == 0) {
    keep_blocks(field_blocks_, kept_field_blocks_, 0);
    keep_blocks(entry_blocks_, kept_entry_blocks_, 0);
    places_.clear();
    return;
  }
  // With count 2049, the entry blocks kept are (2049 + 2047) / 2048 = 2, the last cut to 2049 -
  // 2048 = 1 entry, and the field blocks are cut just after entry 2048's values.
  const Place last_place = places_[count - 1];
  const std::size_t last_values = (*this)[count - 1].values.size();
  keep_blocks(field_blocks_, kept_field_blocks_, last_place.block + 1);
  field_blocks_.back().resize(last_place.offset + last_values);
  keep_blocks(entry_blocks_, kept_entry_blocks_, (count + kEntriesPerBlock - 1) / kEntriesPerBlock);
  entry_blocks_.back().resize(count - (entry_blocks_.size() - 1) * kEntriesPerBlock);
  places_.resize(count);
}

const TracedPlacement* CompileTrace::occupant(std::int64_t cell) const {
  // A negative cell or one past the grown array has no occupant.
  if (cell < 0 || static_cast<std::uint64_t>(cell) >= occupants_.size())
    return nullptr;
  const std::size_t placement = occupants_[static_cast<std::size_t>(cell)];
  return placement == kNoOccupant ? nullptr : &placements[placement];
}

const TracedPlacement* CompileTrace::occupant_before(std::int64_t cell, int entry) const {
  const TracedPlacement* before = nullptr;
  for (const TracedPlacement& placement : placements) {
    // Placements are in compile order, so scanning stops at the first made by `entry`, by a later
    // entry or by the finishing pass; the last placement in `cell` before that wins. With entry -1
    // the scan runs up to the finishing pass.
    if (placement.entry == entry || (placement.entry > entry && entry >= 0) || placement.entry < 0)
      break;
    if (placement.cell == cell)
      before = &placement;
  }
  return before;
}

void CompileTrace::text_begins(records::SourceText text, const text::SharedText& bytes) {
  // kNone keeps both held texts; only the named text's bytes are replaced.
  if (text != records::SourceText::kNone)
    (text == records::SourceText::kRun ? run_bytes_ : line_bytes_) = bytes.shared();
  text_ = text;
  keyword_seen_ = false;
  open_entry_ = -1;
}

void CompileTrace::field(const text::FieldSpan& span, std::string_view raw) {
  last_field_.span = span;
  // The field stands at its place in the held bytes, the very ones the
  // compile reads. (The compile tells which text it reads before reading
  // any field: with none held, nothing of the field is kept; a place past
  // 4 GiB is not the field's own, and its bytes are not kept either.)
  const std::shared_ptr<const std::string>& held = bytes_of(text_);
  // raw is kept only when it points at the held bytes at span.begin; otherwise it is an empty
  // view.
  last_field_.raw = held && raw.data() == held->data() + span.begin
                        ? std::string_view(*held).substr(span.begin, raw.size())
                        : std::string_view();
  if (open_entry_ >= 0) {
    // The open entry is the last one.
    entries.add_value(last_field_);
    return;
  }
  auto& preamble = text_ == records::SourceText::kRun ? run_preamble : line_preamble;
  if (!keyword_seen_ && preamble.size() < kMostPreambleFields)
    preamble.push_back(last_field_);
}

void CompileTrace::keyword(text::KeywordUse use) {
  if (!keyword_seen_) {
    // The field just read is a keyword field, not part of what came before.
    auto& preamble = text_ == records::SourceText::kRun ? run_preamble : line_preamble;
    // field already put the keyword field into the preamble before its kind was known; same line
    // and first column identify it.
    if (!preamble.empty() && preamble.back().span.line == last_field_.span.line &&
        preamble.back().span.first_column == last_field_.span.first_column)
      preamble.pop_back();
  }
  keyword_seen_ = true;
  keywords.push_back({last_field_, -1, text_, use});
}

void CompileTrace::entry(const text::EntryInfo& kind) {
  const int index = static_cast<int>(entries.size());
  const int keyword = static_cast<int>(keywords.size()) - 1;
  // A keyword's first entry is set once, by the first entry after it.
  if (keyword >= 0 && keywords.back().first_entry < 0)
    keywords.back().first_entry = index;
  entries.add(text_, kind, keyword);
  open_entry_ = index;
}

void CompileTrace::entry_end() {
  if (open_entry_ >= 0)
    entries.set_ended(static_cast<std::size_t>(open_entry_));
  open_entry_ = -1;
}

CompileTrace::Mark CompileTrace::mark() {
  // From here placed logs each occupant it overwrites, for back_to.
  marked_ = true;
  replaced_occupants_.clear();
  return {.keywords = keywords.size(),
          .entries = entries.size(),
          .placements = placements.size(),
          .codes = codes.size(),
          .run_preamble = run_preamble.size(),
          .run_bytes = run_bytes_,
          .last_keyword_first_entry = keywords.empty() ? -1 : keywords.back().first_entry,
          .failure = failure,
          .text = text_,
          .last_field = last_field_,
          .keyword_seen = keyword_seen_,
          .open_entry = open_entry_};
}

void CompileTrace::back_to(const Mark& mark) {
  keywords.resize(mark.keywords);
  // A new entry after the mark may have set the last kept keyword's first_entry; it is restored.
  if (!keywords.empty())
    keywords.back().first_entry = mark.last_keyword_first_entry;
  entries.keep_first(mark.entries);
  placements.resize(mark.placements);
  codes.resize(mark.codes);
  run_preamble.resize(mark.run_preamble);
  run_bytes_ = mark.run_bytes;
  failure = mark.failure;
  text_ = mark.text;
  last_field_ = mark.last_field;
  keyword_seen_ = mark.keyword_seen;
  open_entry_ = mark.open_entry;
  // Latest first, so that a cell placed twice gets its first occupant back.
  for (auto undo = replaced_occupants_.rbegin(); undo != replaced_occupants_.rend(); ++undo)
    occupants_[undo->first] = undo->second;
  replaced_occupants_.clear();
  marked_ = false;
}

void CompileTrace::placed(std::int64_t cell, std::uint8_t type, std::int64_t for_cell) {
  // An occupant is only ever placed in a cell of the array; a place before
  // its first cell could not be told of as one.
  if (cell >= 0) {
    const auto index = static_cast<std::size_t>(cell);
    if (index >= occupants_.size())
      occupants_.resize(std::max(index + 1, 2 * occupants_.size()), kNoOccupant);
    if (marked_)
      replaced_occupants_.emplace_back(index, occupants_[index]);
    occupants_[index] = placements.size();
  }
  // Placements with a negative cell are still listed; entry is -1 when none is open, as in the
  // finishing pass.
  placements.push_back({cell, type, open_entry_, for_cell});
}

void CompileTrace::trapped(const text::CompileFailure& caught) {
  failure = TracedFailure{caught.reason(), caught.line(), caught.what(), text_, open_entry_};
}

void CompileTrace::recorded(const records::CompileState& state) {
  TracedCode code;
  code.state = state;
  // The stored state keeps no pointer to the observer that recorded it.
  code.state.observer = nullptr;
  code.compiling = text_;
  code.entry = open_entry_;
  codes.push_back(std::move(code));
}

}  // namespace scenario::diagnostics
