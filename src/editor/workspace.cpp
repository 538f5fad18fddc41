/*
 * Holds the open editor texts in UTF-8 together with their Windows-1252 forms, works out the
 * scenario (line text plus run text) that a path belongs to, and checks that pair. Results are
 * cached per (line path, run path) and recomputed only when bytes or identifiers change. Texts
 * that are not open are read through read_partner_, and folders are listed through list_folder_;
 * both can be injected through the second constructor. open and change keep forms_ in step with
 * open_. diagnostics_of runs scenario_of, compiled_bytes and check in that order, then filters the
 * findings. close drops a text, its form and any cached check that names it.
 */
#include "editor/workspace.h"

#include <algorithm>
#include <filesystem>

#include "authoring/author_compile.h"
#include "editor/windows_1252_form.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "text/shared_text.h"

namespace scenario::editor {
namespace {

std::optional<std::string> read_from_disk(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a missing or unreadable path return no text instead of throwing.
  if (!std::filesystem::is_regular_file(platform::filesystem_path(path), error))
    return std::nullopt;
  try {
    return platform::read_file(path);
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

std::vector<std::string> list_scenario_texts(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // Iteration stops at the first error, keeping what was gathered so far. An empty folder means
  // the current directory, and its entries are then kept as bare names, so their folder_of is also
  // empty and they compare equal to the folder of other bare paths.
  for (std::filesystem::directory_iterator
           it(platform::filesystem_path(folder.empty() ? "." : folder), error),
       end;
       !error && it != end; it.increment(error)) {
    const std::string path =
        platform::generic_utf8_of(folder.empty() ? it->path().filename() : it->path());
    if (role_of(path) != TextRole::kOther)
      paths.push_back(path);
  }
  // Sorted by path, so the first run on disk that scenario_of picks stays the same from call to
  // call.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

Workspace::Workspace() : Workspace(read_from_disk, list_scenario_texts) {}

Workspace::Workspace(PartnerReader read_partner, FolderLister list_folder)
    : read_partner_(std::move(read_partner)), list_folder_(std::move(list_folder)) {}

void Workspace::open(const std::string& path, std::string content, int version) {
  // Reopening a path replaces both its text and its form.
  forms_[path] = windows_1252_form(content, records::SourceText::kNone);
  open_[path] = OpenText{path, std::move(content), version};
}

bool Workspace::change(const std::string& path, const std::vector<TextChange>& changes,
                       int version) {
  const auto it = open_.find(path);
  if (it == open_.end())
    return false;
  std::string content = it->second.content;
  for (const TextChange& change : changes) {
    // Each change is applied to the text as left by the changes before it. An out-of-range change
    // rejects the whole batch, and because the edits were made on a copy, the stored text and
    // version stay unchanged.
    if (change.begin > change.end || change.end > content.size())
      return false;
    content.replace(change.begin, change.end - change.begin, change.replacement);
  }
  forms_[path] = windows_1252_form(content, records::SourceText::kNone);
  it->second.content = std::move(content);
  it->second.version = version;
  return true;
}

void Workspace::close(const std::string& path) {
  open_.erase(path);
  forms_.erase(path);
  // The checks it was part of go too: a text of many megabytes is not kept.
  std::erase_if(checks_, [&](const auto& check) {
    // Check keys are (line path, run path), so a text is dropped from either side.
    return check.first.first == path || check.first.second == path;
  });
}

const OpenText* Workspace::find(const std::string& path) const {
  const auto it = open_.find(path);
  return it == open_.end() ? nullptr : &it->second;
}

std::vector<std::string> Workspace::line_candidates(const std::string& run_path) const {
  // A text that is both on disk and open may appear twice. identity_of_run only replaces its best
  // match on a strictly longer identifier, so the duplicate changes nothing.
  std::vector<std::string> candidates = list_folder_(folder_of(run_path));
  for (const auto& [path, text] : open_) {
    if (folder_of(path) == folder_of(run_path))
      candidates.push_back(path);
  }
  std::erase_if(candidates,
                [](const std::string& path) { return role_of(path) != TextRole::kLine; });
  return candidates;
}

std::vector<std::string> Workspace::open_runs_of(const std::string& line_path) const {
  std::vector<std::string> runs;
  for (const auto& [path, text] : open_) {
    if (role_of(path) != TextRole::kRun)
      continue;
    const std::optional<RunIdentity> identity = identity_of_run(path, line_candidates(path));
    if (identity && identity->line_path == line_path)
      runs.push_back(path);
  }
  return runs;  // sorted: the map's order
}

std::optional<Workspace::Scenario> Workspace::scenario_of(const std::string& path) const {
  switch (role_of(path)) {
    case TextRole::kOther:
      return std::nullopt;
    case TextRole::kRun: {
      const std::optional<RunIdentity> identity = identity_of_run(path, line_candidates(path));
      // identity_of_run returns no identity only for names that are not runs, and this path is a
      // run.
      return Scenario{identity->line_path, path, identity->line_id, identity->train_number};
    }
    case TextRole::kLine:
      break;
  }
  // The kLine role guarantees the name yields an identifier.
  const std::string line_id = *line_id_of_line_text(path);
  std::vector<std::string> runs = open_runs_of(path);
  // Open runs are preferred; only when none is open are runs on disk searched, in listing order.
  if (runs.empty()) {
    for (const std::string& candidate : list_folder_(folder_of(path))) {
      if (role_of(candidate) != TextRole::kRun)
        continue;
      const std::optional<RunIdentity> identity =
          identity_of_run(candidate, line_candidates(candidate));
      if (identity && identity->line_path == path)
        runs.push_back(candidate);
    }
  }
  if (runs.empty())
    return Scenario{path, "", line_id, ""};
  // With several runs, the first one gives the scenario its run and train number.
  return Scenario{path, runs.front(), line_id, *train_number_of(runs.front(), line_id)};
}

std::vector<std::string> Workspace::affected_by(const std::string& path) const {
  std::vector<std::string> affected{path};
  const std::optional<Scenario> scenario = scenario_of(path);
  if (!scenario)
    return affected;
  // An edited line text affects its open runs; an edited run affects its line text only when that
  // text is open.
  if (role_of(path) == TextRole::kLine) {
    for (const std::string& run : open_runs_of(path))
      affected.push_back(run);
  } else if (find(scenario->line_path) != nullptr) {
    affected.push_back(scenario->line_path);
  }
  return affected;
}

std::optional<std::string> Workspace::compiled_bytes(const std::string& path) const {
  if (find(path) != nullptr)
    return forms_.at(path).bytes;
  return read_partner_(path);
}

const diagnostics::CheckOutcome& Workspace::check(const Scenario& scenario,
                                                  const std::string& line_bytes,
                                                  const std::string& run_bytes) {
  // The identifiers are converted to the same code page as the texts they are compared with.
  const std::string line_id = windows_1252_form(scenario.line_id, records::SourceText::kNone).bytes;
  const std::string train =
      windows_1252_form(scenario.train_number, records::SourceText::kNone).bytes;
  // The entry is created on first use with empty fields.
  CachedCheck& cached = checks_[{scenario.line_path, scenario.run_path}];
  const bool same = cached.line_bytes == line_bytes && cached.run_bytes == run_bytes &&
                    cached.line_id == line_id && cached.train_number == train &&
                    !cached.line_id.empty();
  if (!same) {
    cached.line_bytes = line_bytes;
    cached.run_bytes = run_bytes;
    cached.line_id = line_id;
    cached.train_number = train;
    cached.outcome = diagnostics::check_scenario({line_bytes, run_bytes, line_id, train},
                                                 authoring::kMostDiagnostics, cached.line_half);
  }
  return cached.outcome;
}

std::optional<Workspace::Traced> Workspace::traced(const std::string& path,
                                                   const std::string* content) const {
  const std::optional<Scenario> scenario = scenario_of(path);
  if (!scenario)
    return std::nullopt;
  // The pass lives on the heap, so the Traced result owns it.
  Traced traced{std::make_unique<diagnostics::Pass>(), role_of(path) == TextRole::kLine
                                                           ? records::SourceText::kLine
                                                           : records::SourceText::kRun};
  traced.pass->line_text = compiled_bytes(scenario->line_path).value_or("");
  if (!scenario->run_path.empty())
    traced.pass->run_text = compiled_bytes(scenario->run_path).value_or("");
  // A supplied content replaces the path's own bytes, e.g. text not yet stored.
  if (content != nullptr) {
    text::SharedText& own =
        traced.text == records::SourceText::kLine ? traced.pass->line_text : traced.pass->run_text;
    own = windows_1252_form(*content, records::SourceText::kNone).bytes;
  }
  diagnostics::run_pass(
      *traced.pass, windows_1252_form(scenario->line_id, records::SourceText::kNone).bytes,
      windows_1252_form(scenario->train_number, records::SourceText::kNone).bytes);
  return traced;
}

std::vector<diagnostics::Diagnostic> Workspace::diagnostics_of(const std::string& path) {
  const OpenText* text = find(path);
  const std::optional<Scenario> scenario = scenario_of(path);
  if (text == nullptr || !scenario)
    return {};
  const bool is_line = role_of(path) == TextRole::kLine;
  const records::SourceText own = is_line ? records::SourceText::kLine : records::SourceText::kRun;
  const std::optional<std::string> line_bytes = compiled_bytes(scenario->line_path);
  const std::optional<std::string> run_bytes =
      scenario->run_path.empty() ? std::nullopt : compiled_bytes(scenario->run_path);
  const diagnostics::CheckOutcome& outcome =
      check(*scenario, line_bytes.value_or(""), run_bytes.value_or(""));
  // The scenario as a whole is only checked when both texts are there.
  const bool whole = line_bytes.has_value() && run_bytes.has_value();

  std::vector<diagnostics::Diagnostic> found;
  for (const diagnostics::Diagnostic& diagnostic : outcome.diagnostics) {
    // Findings about the partner text are left out; only those about this text pass unchanged.
    if (diagnostic.text == own) {
      found.push_back(diagnostic);
    } else if (diagnostic.text == records::SourceText::kNone && whole) {
      diagnostics::Diagnostic at_start = diagnostic;
      at_start.text = own;
      at_start.line = 1;
      at_start.column = 1;
      at_start.end_column = 0;
      found.push_back(std::move(at_start));
    }
  }
  // Code-page faults are recorded with kNone and are given this text's role here.
  for (const diagnostics::Diagnostic& fault : forms_.at(path).unrepresentable) {
    found.push_back(fault);
    found.back().text = own;
  }
  return found;
}

}  // namespace scenario::editor
