#include "diagnostics/compile_trace.h"

namespace scenario::diagnostics {

const TracedPlacement* CompileTrace::occupant(std::int64_t cell) const {
  const auto found = occupants_.find(cell);
  return found == occupants_.end() ? nullptr : &placements[found->second];
}

const TracedPlacement* CompileTrace::occupant_before(std::int64_t cell, int entry) const {
  const TracedPlacement* before = nullptr;
  for (const TracedPlacement& placement : placements) {
    if (placement.entry == entry || (placement.entry > entry && entry >= 0) || placement.entry < 0)
      break;
    if (placement.cell == cell)
      before = &placement;
  }
  return before;
}

void CompileTrace::text_begins(records::SourceText text) {
  text_ = text;
  keyword_seen_ = false;
  open_entry_ = -1;
}

void CompileTrace::field(const text::FieldSpan& span, std::string_view raw) {
  last_field_.span = span;
  last_field_.raw.assign(raw);
  if (open_entry_ >= 0) {
    entries[static_cast<std::size_t>(open_entry_)].values.push_back(last_field_);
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
    if (!preamble.empty() && preamble.back().span.line == last_field_.span.line &&
        preamble.back().span.first_column == last_field_.span.first_column)
      preamble.pop_back();
  }
  keyword_seen_ = true;
  keywords.push_back({text_, last_field_, use, -1});
}

void CompileTrace::entry(const text::EntryInfo& kind) {
  const int index = static_cast<int>(entries.size());
  TracedEntry traced;
  traced.text = text_;
  traced.kind = kind;
  traced.keyword = static_cast<int>(keywords.size()) - 1;
  if (traced.keyword >= 0 && keywords.back().first_entry < 0)
    keywords.back().first_entry = index;
  entries.push_back(std::move(traced));
  open_entry_ = index;
}

void CompileTrace::entry_end() {
  if (open_entry_ >= 0)
    entries[static_cast<std::size_t>(open_entry_)].ended = true;
  open_entry_ = -1;
}

void CompileTrace::placed(std::int64_t cell, std::uint8_t type, std::int64_t for_cell) {
  if (mark_) {
    const auto before = occupants_.find(cell);
    occupants_before_.emplace_back(cell, before == occupants_.end()
                                             ? std::nullopt
                                             : std::optional<std::size_t>(before->second));
  }
  occupants_[cell] = placements.size();
  placements.push_back({cell, type, open_entry_, for_cell});
}

void CompileTrace::trapped(const text::CompileFailure& caught) {
  failure = TracedFailure{caught.reason(), caught.line(), caught.what(), text_, open_entry_};
}

void CompileTrace::recorded(const records::CompileState& state) {
  TracedCode code;
  code.state = state;
  code.state.observer = nullptr;
  code.compiling = text_;
  code.entry = open_entry_;
  codes.push_back(std::move(code));
}

void CompileTrace::mark() {
  Mark mark;
  mark.keywords = keywords.size();
  mark.entries = entries.size();
  mark.placements = placements.size();
  mark.codes = codes.size();
  mark.failure = failure;
  mark.line_preamble = line_preamble;
  mark.run_preamble = run_preamble;
  if (!keywords.empty())
    mark.last_keyword_first_entry = keywords.back().first_entry;
  if (open_entry_ >= 0) {
    const TracedEntry& open = entries[static_cast<std::size_t>(open_entry_)];
    mark.open_entry_values = open.values.size();
    mark.open_entry_ended = open.ended;
  }
  mark.text = text_;
  mark.last_field = last_field_;
  mark.keyword_seen = keyword_seen_;
  mark.open_entry = open_entry_;
  mark_ = std::move(mark);
  occupants_before_.clear();
}

void CompileTrace::rewind() {
  const Mark& mark = *mark_;
  for (auto it = occupants_before_.rbegin(); it != occupants_before_.rend(); ++it) {
    if (it->second)
      occupants_[it->first] = *it->second;
    else
      occupants_.erase(it->first);
  }
  occupants_before_.clear();
  keywords.erase(keywords.begin() + static_cast<std::ptrdiff_t>(mark.keywords), keywords.end());
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(mark.entries), entries.end());
  placements.erase(placements.begin() + static_cast<std::ptrdiff_t>(mark.placements),
                   placements.end());
  codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(mark.codes), codes.end());
  failure = mark.failure;
  line_preamble = mark.line_preamble;
  run_preamble = mark.run_preamble;
  if (!keywords.empty())
    keywords.back().first_entry = mark.last_keyword_first_entry;
  if (mark.open_entry >= 0) {
    TracedEntry& open = entries[static_cast<std::size_t>(mark.open_entry)];
    open.values.resize(mark.open_entry_values);
    open.ended = mark.open_entry_ended;
  }
  text_ = mark.text;
  last_field_ = mark.last_field;
  keyword_seen_ = mark.keyword_seen;
  open_entry_ = mark.open_entry;
}

}  // namespace scenario::diagnostics
