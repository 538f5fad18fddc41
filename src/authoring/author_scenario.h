#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "authoring/refusal.h"
#include "text/shared_text.h"

namespace scenario::authoring {

// How an author's texts are stored: Windows-1252, as the installer writes
// them, or UTF-8 as many editors save them (converted on reading).
enum class TextEncoding { kWindows1252, kUtf8 };

// The encoding "cp1252" or "utf-8" names; none for any other name.
std::optional<TextEncoding> encoding_named(std::string_view name);

// An author's scenario as the tools read it: both texts and the identity.
struct AuthorScenario {
  std::string line_path;  // as the author gave it
  std::string run_path;
  // Windows-1252 bytes, shared with the compile and the check rather than
  // copied for them.
  text::SharedText line_text;
  text::SharedText run_text;
  std::string line_id;  // UTF-8, naming the files
  std::string train_number;
  std::string line_id_bytes;  // Windows-1252, for the header table
  std::string train_number_bytes;
};

// The Windows-1252 form of UTF-8 bytes read from `path`: a malformed
// sequence or a character Windows-1252 cannot hold is refused (kFile) at
// its place ("path:3:7"), saying what it is. A byte order mark in front
// is dropped.
Result<std::string> from_utf8_text(const std::string& path, std::string_view bytes);

// Reads one text: a file that cannot be read, a folder, a file holding NUL
// bytes (no text at all), and with UTF-8 a malformed sequence or a
// character Windows-1252 cannot hold are refused (kFile), with the place
// ("path:3:7") where there is one.
Result<std::string> read_author_text(const std::string& path, TextEncoding encoding);

// The identity of a scenario, as the author writes it (UTF-8).
struct Identity {
  std::string line_id;
  std::string train_number;
};

// The identity as given, else as the names of the texts give it (the
// installer names them LINEA_linea.txt and LINEA_TRENO-.txt), else the
// built-in one. An identity that cannot name files or that Windows-1252
// cannot hold is refused (kArgument, the reason naming "--line-id" or
// "--train").
Result<Identity> identity_of(const std::string& line_path, const std::string& run_path,
                             const std::optional<std::string>& line_id,
                             const std::optional<std::string>& train_number);

// The identity checked as identity_of checks it, then both texts read
// (before anything is written, so that a missing one leaves no trace).
Result<AuthorScenario> read_author_scenario(const std::string& line_path,
                                            const std::string& run_path, const Identity& identity,
                                            TextEncoding encoding);

}  // namespace scenario::authoring
