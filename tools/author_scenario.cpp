/*
 * Reads the author's two description texts into Windows-1252 bytes and settles the scenario
 * identity. read_author_text refuses a text with a NUL byte and, for UTF-8, converts it character
 * by character; identity_of takes --line-id and --train, else the file names, else the app
 * defaults. A bad text becomes a FileError carrying path:line:column, a bad identity a UsageError
 * naming the command.
 */
#include "tools/author_scenario.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/form1.h"
#include "authoring/input_limits.h"
#include "platform/file_error.h"
#include "platform/user_file.h"
#include "text/cp1252.h"
#include "text/utf8.h"
#include "tools/command_line.h"

namespace scenario::tools {
namespace {

// Line and column (characters, 1-based) of byte `at` of `text`.
std::string place(const std::string& path, std::string_view text, std::size_t at) {
  int line = 1;
  std::size_t line_begin = 0;
  // A CR directly followed by an LF before `at` is stepped over as one end; an LF alone, or a CR
  // alone, ends a line too.
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\r' && i + 1 < at && text[i + 1] == '\n')
      ++i;
    if (text[i] == '\r' || text[i] == '\n') {
      ++line;
      line_begin = i + 1;
    }
  }
  int column = 1;
  for (std::size_t i = line_begin; i < at; ++i) {
    // Continuation bytes add no column, so the column counts characters: in "cè", byte 3 is at
    // column 3.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      ++column;
  }
  return path + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

std::string from_utf8_text(const std::string& path, std::string_view bytes) {
  // A byte order mark in front only says that the text is UTF-8 (editors on
  // Windows write one); it is no character of the text, and places are
  // counted without it, as the editor shows the text.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark goes before places are counted, so a fault in the first line gets the column the
  // editor shows.
  if (bytes.starts_with(kByteOrderMark))
    bytes.remove_prefix(kByteOrderMark.size());
  std::string converted;
  converted.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    // Each character is decoded and converted alone, so a failure points at the place where it
    // starts.
    const std::optional<text::Utf8Sequence> sequence = text::utf8_sequence(bytes, at);
    if (!sequence)
      throw platform::FileError(place(path, bytes, at), "sequenza UTF-8 non valida");
    const std::string_view character = bytes.substr(at, sequence->length);
    try {
      converted += text::utf8_to_cp1252(character);
    } catch (const std::invalid_argument& error) {
      // A well-formed character that Windows-1252 lacks is quoted in the error next to the
      // converter's reason.
      throw platform::FileError(place(path, bytes, at),
                                "\"" + std::string(character) + "\": " + error.what());
    }
    at += sequence->length;
  }
  return converted;
}

namespace {

std::string identity_bytes(const std::string& command, const std::string& what,
                           const std::string& value) {
  if (value.empty())
    throw UsageError(command + ": " + what + " vuoto");
  if (value.find_first_of("/\\") != std::string::npos)
    throw UsageError(command + ": " + what + " non può contenere / o \\: " + value);
  try {
    return text::utf8_to_cp1252(value);
  } catch (const std::invalid_argument& error) {
    throw UsageError(command + ": " + what + " non rappresentabile in Windows-1252: " + value +
                     " (" + error.what() + ")");
  }
}

}  // namespace

TextEncoding encoding_named(const std::string& name) {
  // Names match exactly: "UTF-8" or "CP1252" is refused.
  if (name == "cp1252")
    return TextEncoding::kWindows1252;
  if (name == "utf-8")
    return TextEncoding::kUtf8;
  throw UsageError("--encoding vuole cp1252 o utf-8, non " + name);
}

std::string read_author_text(const std::string& path, TextEncoding encoding) {
  const std::string bytes = platform::read_user_file(path, kDescriptionTextLimit);
  if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
    throw platform::FileError(place(path, bytes, nul),
                              "contiene byte NUL: non è un testo (un file binario?)");
  }
  return encoding == TextEncoding::kUtf8 ? from_utf8_text(path, bytes) : bytes;
}

Identity identity_of(const std::string& command, const std::string& line_path,
                     const std::string& run_path, const std::optional<std::string>& line_id,
                     const std::optional<std::string>& train_number) {
  const std::string line_name = std::filesystem::path(line_path).filename().string();
  const std::string run_name = std::filesystem::path(run_path).filename().string();
  constexpr std::string_view kLineSuffix = "_linea.txt";
  constexpr std::string_view kRunSuffix = "-.txt";
  Identity identity;
  // The strict > keeps a bare "_linea.txt" from giving an empty id.
  if (line_id)
    identity.line_id = *line_id;
  else if (line_name.size() > kLineSuffix.size() && line_name.ends_with(kLineSuffix))
    identity.line_id = line_name.substr(0, line_name.size() - kLineSuffix.size());
  else
    identity.line_id = app::kLineId;
  // The run name is read with the chosen line id: with "Prova", "Prova_1-.txt" gives train "1",
  // while "Altra_1-.txt" or "Prova_-.txt" fall back to the default.
  const std::string run_prefix = identity.line_id + "_";
  if (train_number)
    identity.train_number = *train_number;
  else if (run_name.size() > run_prefix.size() + kRunSuffix.size() &&
           run_name.starts_with(run_prefix) && run_name.ends_with(kRunSuffix))
    identity.train_number =
        run_name.substr(run_prefix.size(), run_name.size() - run_prefix.size() - kRunSuffix.size());
  else
    identity.train_number = app::kTrainNumber;
  // Called only for their refusals: an identity that is empty, holds a separator or is not in
  // Windows-1252 is rejected here, and the converted bytes are discarded.
  identity_bytes(command, "--line-id", identity.line_id);
  identity_bytes(command, "--train", identity.train_number);
  return identity;
}

AuthorScenario read_author_scenario(const std::string& command, const std::string& line_path,
                                    const std::string& run_path, const Identity& identity,
                                    TextEncoding encoding) {
  AuthorScenario scenario;
  scenario.line_path = line_path;
  scenario.run_path = run_path;
  scenario.line_id = identity.line_id;
  scenario.train_number = identity.train_number;
  // The identity bytes are checked before any text is read, and the line text is read before the
  // run text, so the first refusal in this order is the one reported.
  scenario.line_id_bytes = identity_bytes(command, "--line-id", identity.line_id);
  scenario.train_number_bytes = identity_bytes(command, "--train", identity.train_number);
  scenario.line_text = read_author_text(line_path, encoding);
  scenario.run_text = read_author_text(run_path, encoding);
  return scenario;
}

}  // namespace scenario::tools
