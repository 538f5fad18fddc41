#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_error.h"
#include "tools/report/json_writer.h"

namespace scenario::tools {

// A command that ends without its result still answers `--json` with one
// JSON object, so that a script always reads JSON:
//   {"error":{"kind":"usage","message":M}}               wrong arguments
//   {"error":{"kind":"file","file":F,"reason":R}}        a file not read or written
//   {"error":{"kind":"decode","file":F,"byte":B,"reason":R}}  a binary file refused
//   {"error":{"kind":"internal","message":M}}            a fault of the program
// The message on standard error is printed as without --json.

// Whether the words of a command ask for JSON: "--json" before any "--".
bool asks_for_json(std::span<const std::string> args);

// The member error of the object being written, for a file error.
void file_error_json(const platform::FileError& error, JsonWriter& json);

// The whole object, one line, on `out`.
void print_error_json(std::string_view kind, std::string_view message, std::ostream& out);
void print_file_error_json(const platform::FileError& error, std::ostream& out);
void print_decode_error_json(const std::string& file, std::size_t byte, const std::string& reason,
                             std::ostream& out);

}  // namespace scenario::tools
