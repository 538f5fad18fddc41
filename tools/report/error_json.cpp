/*
 * Writes the JSON shapes of errors that stop a command: each print_ function writes a single
 * object holding an "error" object, followed by a line feed. file_error_json instead adds the
 * "error" member to an object the caller has open, as print_compile_json does. asks_for_json
 * decides from the arguments whether this JSON form is wanted.
 */
#include "tools/report/error_json.h"

namespace scenario::tools {

bool asks_for_json(std::span<const std::string> args) {
  for (const std::string& word : args) {
    // Words after "--" are operands, so a "--json" among them is not taken as the option.
    if (word == "--")
      return false;
    if (word == "--json")
      return true;
  }
  return false;
}

void file_error_json(const platform::FileError& error, JsonWriter& json) {
  json.key("error");
  json.begin_object();
  json.member("kind", "file");
  json.member("file", error.path());
  json.member("reason", error.reason());
  json.end_object();
}

void print_error_json(std::string_view kind, std::string_view message, std::ostream& out) {
  JsonWriter json(out);
  json.begin_object();
  json.key("error");
  json.begin_object();
  json.member("kind", kind);
  json.member("message", message);
  json.end_object();
  json.end_object();
  out << '\n';
}

void print_file_error_json(const platform::FileError& error, std::ostream& out) {
  JsonWriter json(out);
  json.begin_object();
  file_error_json(error, json);
  json.end_object();
  out << '\n';
}

void print_decode_error_json(const std::string& file, std::size_t byte, const std::string& reason,
                             std::ostream& out) {
  JsonWriter json(out);
  json.begin_object();
  json.key("error");
  json.begin_object();
  json.member("kind", "decode");
  json.member("file", file);
  // The byte offset is written as a JSON integer, so it is cast from size_t to the signed 64-bit
  // type JsonWriter takes.
  json.member("byte", static_cast<std::int64_t>(byte));
  json.member("reason", reason);
  json.end_object();
  json.end_object();
  out << '\n';
}

}  // namespace scenario::tools
