/*
 * Reads an author's two scenario texts and settles the identity that names their files, turning
 * every failure into a Refusal value rather than an exception. identity_of takes each identity
 * part from its option, else from the text's file name, else the built-in value, then checks the
 * result through identity_refusal. read_author_scenario runs that same check before reading either
 * text, so a bad identity is refused without opening any file. read_author_text reads a file
 * within a size limit and refuses NUL bytes; for UTF-8 it converts through from_utf8_text to
 * Windows-1252. File refusals carry a "path:LINE:COLUMN" place built by place.
 */
#include "authoring/author_scenario.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "authoring/input_limits.h"
#include "identity/builtin_identity.h"
#include "identity/file_names.h"
#include "identity/scenario_identity.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "platform/user_file.h"
#include "text/cp1252.h"
#include "text/line_ends.h"
#include "text/utf8.h"

namespace scenario::authoring {
namespace {

// "path:LINE:COLUMN" of byte `at` of `text` (characters, 1-based).
std::string place(const std::string& path, std::string_view text, std::size_t at) {
  // `at` must index the same bytes passed as `text`. from_utf8_text passes the bytes after any
  // byte order mark is dropped, so its places count without the mark.
  const text::TextPlace where = text::place_of_byte(text, at);
  return path + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
}

// A file refusal's path may be a bare path or a "path:3:7" place.
Refusal file_refusal(std::string path, std::string reason) {
  return {.kind = Refusal::Kind::kFile, .path = std::move(path), .reason = std::move(reason)};
}

// An argument refusal leaves the path empty because the fault lies in a command-line option, not
// in a file.
Refusal argument_refusal(std::string reason) {
  return {.kind = Refusal::Kind::kArgument, .path = {}, .reason = std::move(reason)};
}

// Why the identity cannot name its files, by the rule the installer
// applies (identity/scenario_identity.h), with the option that gives each
// part; none when it can.
std::optional<Refusal> identity_refusal(const std::string& line_id,
                                        const std::string& train_number) {
  // No fault means the installer's rule accepts both parts as they are.
  const auto fault = identity::identity_fault(line_id, train_number);
  if (!fault)
    return std::nullopt;
  // The reason is the option, then the fault's reason, then ": " and the shown value unless the
  // value is empty. For example, train "a/b" gives "--train contiene /, …: a/b", while an empty
  // line id gives just "--line-id è vuoto".
  auto refuse = [&](const std::string& option, const std::string& value) {
    return argument_refusal(option + " " + fault->reason +
                            (value.empty() ? "" : ": " + identity::shown_identity(value)));
  };
  // kBoth breaks out of the switch to the shared refusal below, which names both options and no
  // value.
  switch (fault->part) {
    case identity::IdentityPart::kLineId:
      return refuse("--line-id", line_id);
    case identity::IdentityPart::kTrainNumber:
      return refuse("--train", train_number);
    case identity::IdentityPart::kBoth:
      break;
  }
  return refuse("--line-id e --train", "");
}

}  // namespace

// Matching is exact and case-sensitive, so "UTF-8" or "latin1" give none.
std::optional<TextEncoding> encoding_named(std::string_view name) {
  if (name == "cp1252")
    return TextEncoding::kWindows1252;
  if (name == "utf-8")
    return TextEncoding::kUtf8;
  return std::nullopt;
}

Result<std::string> from_utf8_text(const std::string& path, std::string_view bytes) {
  // A byte order mark in front only says that the text is UTF-8 (editors on
  // Windows write one); it is no character of the text, and places are
  // counted without it, as the editor shows the text.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Only a mark at the very start is dropped; any later one goes through conversion like any other
  // character.
  if (bytes.starts_with(kByteOrderMark))
    bytes.remove_prefix(kByteOrderMark.size());
  std::string converted;
  converted.reserve(bytes.size());
  // The loop walks one UTF-8 sequence at a time, so each character is converted on its own, and a
  // refusal points at the character's first byte.
  for (std::size_t at = 0; at < bytes.size();) {
    const std::optional<text::Utf8Sequence> sequence = text::utf8_sequence(bytes, at);
    // A malformed sequence is refused at its first byte. For example, in "ab\ncd\r\n\xFF" the last
    // byte is at 3:1, because both "\n" and "\r\n" end a line.
    if (!sequence)
      return file_refusal(place(path, bytes, at), "sequenza UTF-8 non valida");
    const std::string_view character = bytes.substr(at, sequence->length);
    // utf8_to_cp1252 throws invalid_argument for a character with no Windows-1252 form. The
    // refusal quotes that character and the converter's message.
    try {
      converted += text::utf8_to_cp1252(character);
    } catch (const std::invalid_argument& error) {
      return file_refusal(place(path, bytes, at),
                          "\"" + std::string(character) + "\": " + error.what());
    }
    at += sequence->length;
  }
  return converted;
}

Result<std::string> read_author_text(const std::string& path, TextEncoding encoding) {
  std::string bytes;
  try {
    // The read is capped at kDescriptionTextLimit. A FileError's own path and reason are passed on
    // unchanged, with no line or column.
    bytes = platform::read_user_file(path, kDescriptionTextLimit);
  } catch (const platform::FileError& unread) {
    return file_refusal(unread.path(), unread.reason());
  }
  // The NUL check runs on the raw bytes before any decoding, whichever encoding is named.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
    return file_refusal(place(path, bytes, nul),
                        "contiene byte NUL: non è un testo (un file binario?)");
  }
  if (encoding == TextEncoding::kUtf8)
    return from_utf8_text(path, bytes);
  // Windows-1252 text is returned as read; only NUL bytes are checked for.
  return bytes;
}

Result<Identity> identity_of(const std::string& line_path, const std::string& run_path,
                             const std::optional<std::string>& line_id,
                             const std::optional<std::string>& train_number) {
  // Only the final name component is used, converted from the platform's path form to UTF-8, so
  // folders play no part in the identity.
  const std::string line_name = platform::utf8_of(platform::filesystem_path(line_path).filename());
  const std::string run_name = platform::utf8_of(platform::filesystem_path(run_path).filename());
  Identity identity;
  // A given line id wins. Otherwise the line file's name decides: "a/Monte_linea.txt" gives
  // "Monte", while "linea.txt" gives none, so identity::kLineId is used.
  identity.line_id =
      line_id.value_or(identity::line_id_of_line_text(line_name).value_or(identity::kLineId));
  // The train is derived after the line id is settled because the run file's name is parsed
  // against it. A given line id "Valle" lets "Valle_3-.txt" yield "3" even when the line file is
  // named Monte_linea.txt.
  identity.train_number =
      train_number.value_or(identity::train_number_of_run_text(run_name, identity.line_id)
                                .value_or(identity::kTrainNumber));
  // The check runs after the fallbacks, so a derived or built-in identity is held to the same rule
  // as a given one.
  if (std::optional<Refusal> refusal = identity_refusal(identity.line_id, identity.train_number))
    return *std::move(refusal);
  return identity;
}

Result<AuthorScenario> read_author_scenario(const std::string& line_path,
                                            const std::string& run_path, const Identity& identity,
                                            TextEncoding encoding) {
  // Checking first means a bad identity is refused before either file is read.
  if (std::optional<Refusal> refusal = identity_refusal(identity.line_id, identity.train_number))
    return *std::move(refusal);
  // The line text is read before the run text and the first refusal is returned, so when both fail
  // only the line's refusal is reported.
  Result<std::string> line_text = read_author_text(line_path, encoding);
  if (!line_text.ok())
    return line_text.refusal();
  Result<std::string> run_text = read_author_text(run_path, encoding);
  if (!run_text.ok())
    return run_text.refusal();
  // The identity has passed identity_refusal just above, the same check that refuses an identity
  // Windows-1252 cannot hold, so both conversions to table bytes get identities that check
  // accepts.
  return AuthorScenario{.line_path = line_path,
                        .run_path = run_path,
                        .line_text = std::move(line_text).value(),
                        .run_text = std::move(run_text).value(),
                        .line_id = identity.line_id,
                        .train_number = identity.train_number,
                        .line_id_bytes = text::utf8_to_cp1252(identity.line_id),
                        .train_number_bytes = text::utf8_to_cp1252(identity.train_number)};
}

}  // namespace scenario::authoring
