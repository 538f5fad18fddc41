#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_observer.h"
#include "records/compile_state.h"
#include "text/field_observer.h"

namespace scenario::diagnostics {

// A field of a text as it was read: its place and its bytes, a view into
// the text the trace holds (see CompileTrace::bytes_of).
struct TracedField {
  text::FieldSpan span;
  std::string_view raw;
};

// One keyword field: examined (and then the start of `entries` or passed
// over) or passed over by the dash rule.
struct TracedKeyword {
  TracedField field;
  int first_entry = -1;  // the entry it starts, -1 for none
  records::SourceText text = records::SourceText::kNone;
  text::KeywordUse use = text::KeywordUse::kExamined;
};

// One entry as it was compiled: its kind, its keyword field, the value fields
// it read (fewer than its kind has when it stopped or the text ended) and
// the occupants it placed.
struct TracedEntry {
  text::EntryInfo kind;
  std::span<const TracedField> values;  // held by the trace's TracedEntries
  int keyword = -1;                     // index into CompileTrace::keywords
  records::SourceText text = records::SourceText::kNone;
  bool ended = false;  // all its values read and compiled, well or not
};

// The entries of a trace, read like an array, and the value fields of them
// all, each kept in blocks that never move once made: an entry reads its
// values one after the other before the next entry begins, so each entry's
// are a stretch of a block. A text of ten thousand entries makes no ten
// thousand small arrays, and a longer trace never moves what it holds to a
// place twice as large.
class TracedEntries {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TracedEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const TracedEntry*;
    using reference = const TracedEntry&;
    const_iterator() = default;
    const_iterator(const TracedEntries* entries, std::size_t index)
        : entries_(entries), index_(index) {}
    reference operator*() const { return (*entries_)[index_]; }
    pointer operator->() const { return &(*entries_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    const TracedEntries* entries_ = nullptr;
    std::size_t index_ = 0;
  };

  TracedEntries() = default;
  TracedEntries(const TracedEntries& other);
  TracedEntries& operator=(const TracedEntries& other);
  TracedEntries(TracedEntries&&) noexcept = default;
  TracedEntries& operator=(TracedEntries&&) noexcept = default;

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  const TracedEntry& operator[](std::size_t i) const {
    return entry_blocks_[i / kEntriesPerBlock][i % kEntriesPerBlock];
  }
  const TracedEntry& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // A new last entry, with no values yet.
  void add(records::SourceText text, const text::EntryInfo& kind, int keyword);
  // A value field read by the last entry.
  void add_value(const TracedField& field);
  void set_ended(std::size_t entry) {
    entry_blocks_[entry / kEntriesPerBlock][entry % kEntriesPerBlock].ended = true;
  }
  // Keeps the first `count` entries and their values only.
  void keep_first(std::size_t count);

 private:
  // Where an entry's values start: a block of fields, and a place in it.
  struct Place {
    std::uint32_t block = 0;
    std::uint32_t offset = 0;
  };
  static constexpr std::size_t kEntriesPerBlock = 2048;
  static constexpr std::size_t kFieldsPerBlock = 2048;

  TracedEntry& last() { return entry_blocks_.back().back(); }
  // A new last block, for `room` items at least: one kept from those dropped
  // before when it is large enough, else a new one.
  template <typename Item>
  static void add_block(std::vector<std::vector<Item>>& blocks,
                        std::vector<std::vector<Item>>& kept, std::size_t room);
  // Drops the blocks after the first `count`, keeping them empty for reuse.
  template <typename Item>
  static void keep_blocks(std::vector<std::vector<Item>>& blocks,
                          std::vector<std::vector<Item>>& kept, std::size_t count);

  // A block holds as many as it was made for and is never made larger: what
  // it holds keeps its address.
  std::vector<std::vector<TracedEntry>> entry_blocks_;
  std::vector<std::vector<TracedField>> field_blocks_;
  std::vector<Place> places_;  // of each entry's values
  // Blocks dropped by keep_first, empty, for the entries read next: a
  // check's many passes over one line then reuse the same memory rather
  // than give it back and fault it in again.
  std::vector<std::vector<TracedEntry>> kept_entry_blocks_;
  std::vector<std::vector<TracedField>> kept_field_blocks_;
};

// An occupant placed in a cell, by an entry or by the finishing pass.
struct TracedPlacement {
  std::int64_t cell = 0;
  std::uint8_t type = 0;
  int entry = -1;              // the entry that placed it; -1: the finishing pass
  std::int64_t for_cell = -1;  // finishing pass: the cell it was handling
};

// A code recorded, and what was being compiled then.
struct TracedCode {
  records::CompileState state;
  records::SourceText compiling = records::SourceText::kNone;  // kNone: the finishing pass
  int entry = -1;  // the entry being compiled, -1 for none
};

// What the trap caught, and where the reading stood.
struct TracedFailure {
  text::CompileFailure::Reason reason = text::CompileFailure::Reason::kPastEnd;
  int line = 0;
  std::string what;
  records::SourceText text = records::SourceText::kNone;
  int entry = -1;  // the entry being read, -1 for none
};

// Everything one compile and finishing pass did, as the authors'
// diagnostics read it: every keyword field, every entry with its values,
// every occupant placed and who placed it, every code recorded.
class CompileTrace final : public compiler::CompileObserver {
 public:
  // A deque: a text of a million fields read as keywords grows it without
  // moving what it holds to a place twice as large.
  std::deque<TracedKeyword> keywords;
  TracedEntries entries;
  std::vector<TracedPlacement> placements;
  std::vector<TracedCode> codes;
  std::optional<TracedFailure> failure;
  // The fields read before the first keyword field of each text (before
  // and including "[generale]"), for the rows that stand before it: at most
  // kMostPreambleFields of them, so that a text of nothing but commas costs
  // no more than that.
  static constexpr std::size_t kMostPreambleFields = 4096;
  std::vector<TracedField> line_preamble;
  std::vector<TracedField> run_preamble;

  // The fields the trace keeps are views into the bytes of their text, which
  // the compile hands it as it turns to the text (shared, not copied) and
  // the trace holds as long as it lives: a text of a million metres has a
  // hundred thousand fields. The bytes held of `text`: those its fields
  // point into.
  const std::shared_ptr<const std::string>& bytes_of(records::SourceText text) const {
    return text == records::SourceText::kRun ? run_bytes_ : line_bytes_;
  }

  // The placement that put the occupant now in `cell`, if any.
  const TracedPlacement* occupant(std::int64_t cell) const;
  // The placement of `cell` as it stood when entry `entry` began: the
  // occupant that was in the way of that entry.
  const TracedPlacement* occupant_before(std::int64_t cell, int entry) const;

  // What the trace held at a moment, so that what a later compile over the
  // same records adds can be dropped again: the line's trace is lent to
  // each pass of the run text over it, rather than copied for each.
  struct Mark {
    std::size_t keywords = 0, entries = 0, placements = 0, codes = 0, run_preamble = 0;
    std::shared_ptr<const std::string> run_bytes;
    int last_keyword_first_entry = -1;
    std::optional<TracedFailure> failure;
    records::SourceText text = records::SourceText::kNone;
    TracedField last_field;
    bool keyword_seen = false;
    int open_entry = -1;
  };
  // Marks what the trace holds now; from here on it keeps what it needs to
  // go back to it. One mark at a time.
  Mark mark();
  // Drops everything traced since `mark`, leaving the trace as it was then.
  void back_to(const Mark& mark);

  // compiler::CompileObserver
  void text_begins(records::SourceText text, const text::SharedText& bytes) override;
  void field(const text::FieldSpan& span, std::string_view raw) override;
  void keyword(text::KeywordUse use) override;
  void entry(const text::EntryInfo& kind) override;
  void entry_end() override;
  void placed(std::int64_t cell, std::uint8_t type, std::int64_t for_cell) override;
  void trapped(const text::CompileFailure& failure) override;
  void recorded(const records::CompileState& state) override;

 private:
  records::SourceText text_ = records::SourceText::kNone;
  std::shared_ptr<const std::string> line_bytes_;
  std::shared_ptr<const std::string> run_bytes_;
  // Only the fields that keywords and entries keep, and the first ones
  // before the first keyword, are kept: a text of a million fields that are
  // neither costs no memory per field.
  TracedField last_field_;
  bool keyword_seen_ = false;  // in the current text
  int open_entry_ = -1;
  // Each cell's occupant: the index of the placement that put it there, or
  // kNoOccupant; indexed by cell, as the cells themselves are.
  static constexpr std::size_t kNoOccupant = static_cast<std::size_t>(-1);
  std::vector<std::size_t> occupants_;
  // While marked: each cell's occupant before the first placement after
  // the mark, to be put back.
  bool marked_ = false;
  std::vector<std::pair<std::size_t, std::size_t>> replaced_occupants_;
};

}  // namespace scenario::diagnostics
