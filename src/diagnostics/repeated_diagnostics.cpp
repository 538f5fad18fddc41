/*
 * Collapses long runs of habit-type warnings and notes into one note per kind, where a kind is a
 * text plus a diagnostic id. `fold_repeated` groups the non-error diagnostics whose id
 * `tells_a_habit` accepts. It keeps the first kShownOfAKind of each group and puts a note built by
 * `folding_note` at the place of the first member dropped. Members are identified by pointers into
 * the sorted vector, so that vector must stay unchanged until the kept list replaces it.
 */
#include "diagnostics/repeated_diagnostics.h"

#include <map>
#include <string>
#include <tuple>

#include "diagnostics/warnings.h"

namespace scenario::diagnostics {
namespace {

// Lines named one by one in the note before "e altre N".
constexpr std::size_t kLinesNamed = 5;

using Kind = std::tuple<records::SourceText, std::string>;

std::string text_named(records::SourceText text) {
  return text == records::SourceText::kRun ? "del testo della corsa" : "del testo della linea";
}

// Example with kShownOfAKind 3 and 10 members: 7 are folded, the lines of members 3 to 7 are
// named, and "e altre 2" follows. The note keeps the first folded member's place and text but
// clears its code, suggestion, related places and fixes.
Diagnostic folding_note(const std::vector<const Diagnostic*>& kind) {
  const Diagnostic& first_folded = *kind[kShownOfAKind];
  const std::size_t folded = kind.size() - kShownOfAKind;
  Diagnostic note = first_folded;
  note.severity = Severity::kNote;
  note.code.reset();
  note.id = std::string(warning_id::kRepeatedDiagnostics);
  note.suggestion.reset();
  note.related.clear();
  note.fixes.clear();
  const bool warnings = first_folded.severity == Severity::kWarning;
  std::string lines;
  // " e " is used only before the last member of the whole kind. When the list is cut at
  // kLinesNamed, it stays comma-separated before "e altre N".
  for (std::size_t i = kShownOfAKind; i < kind.size() && i < kShownOfAKind + kLinesNamed; ++i) {
    if (!lines.empty())
      lines += i + 1 == kind.size() ? " e " : ", ";
    lines += std::to_string(kind[i]->line);
  }
  if (folded > kLinesNamed)
    lines += " e altre " + std::to_string(folded - kLinesNamed);
  // Warnings take the masculine "altri … avvisi … i", and notes the feminine "altre … note … le".
  note.message = (warnings ? "altri " : "altre ") + std::to_string(folded) +
                 (warnings ? " avvisi " : " note ") + first_folded.id + " come " +
                 (warnings ? "i " : "le ") + std::to_string(kShownOfAKind) +
                 " qui sopra, alle righe " + lines + " " + text_named(first_folded.text) +
                 (warnings ? ", non sono mostrati uno per uno" : ", non sono mostrate una per una");
  // One fix for the whole kind, when each has one.
  Fix all{"", {}};
  // If any member lacks a fix, the note offers no combined fix. Otherwise the edits of each
  // member's first fix, shown members included, are gathered so that the single fix covers every
  // line.
  for (const Diagnostic* each : kind) {
    if (each->fixes.empty())
      return note;
    all.edits.insert(all.edits.end(), each->fixes.front().edits.begin(),
                     each->fixes.front().edits.end());
  }
  // The title is the first member's first fix title, followed by the total count of members.
  all.title =
      kind.front()->fixes.front().title + " su tutte le " + std::to_string(kind.size()) + " righe";
  note.fixes.push_back(std::move(all));
  return note;
}

}  // namespace

bool tells_a_habit(std::string_view id) {
  using namespace warning_id;
  for (const std::string_view habit : {kTrailingComma, kEmptyNumber, kExtraValues, kDisabledEntry,
                                       kCommentBecomesEntry, kSpeedNotMultipleOf5}) {
    if (id == habit)
      return true;
  }
  return false;
}

std::size_t fold_repeated(std::vector<Diagnostic>& sorted) {
  std::map<Kind, std::vector<const Diagnostic*>> kinds;
  for (const Diagnostic& diagnostic : sorted) {
    // Errors never enter a group, whatever their id.
    if (diagnostic.severity != Severity::kError && tells_a_habit(diagnostic.id))
      kinds[{diagnostic.text, diagnostic.id}].push_back(&diagnostic);
  }
  std::map<const Diagnostic*, Diagnostic> notes;  // in place of the first folded
  std::map<const Diagnostic*, bool> dropped;
  std::size_t folded = 0;
  for (const auto& [kind, members] : kinds) {
    // With exactly kShownOfAKind+1 members, a note would replace only one diagnostic, so all of
    // them stay shown.
    if (members.size() <= kShownOfAKind + 1)
      continue;  // a note in place of one would tell no less
    notes.emplace(members[kShownOfAKind], folding_note(members));
    for (std::size_t i = kShownOfAKind; i < members.size(); ++i)
      dropped[members[i]] = true;
    folded += members.size() - kShownOfAKind;
  }
  if (folded == 0)
    return 0;
  std::vector<Diagnostic> kept;
  for (const Diagnostic& diagnostic : sorted) {
    // The first folded member is replaced by its note and the others of its kind are skipped;
    // every other diagnostic keeps its order.
    if (const auto note = notes.find(&diagnostic); note != notes.end())
      kept.push_back(std::move(note->second));
    else if (!dropped.contains(&diagnostic))
      kept.push_back(diagnostic);
  }
  sorted = std::move(kept);
  return folded;
}

}  // namespace scenario::diagnostics
