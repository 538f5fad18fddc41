/*
 * Turns authoring library results into command-line errors and reads the identity and encoding
 * options through them.
 */
#include "tools/author_input.h"

#include "platform/file_error.h"
#include "tools/command_line.h"

namespace scenario::tools {

void throw_refusal(const std::string& command, const authoring::Refusal& refusal) {
  if (refusal.kind == authoring::Refusal::Kind::kFile)
    throw platform::FileError(refusal.path, refusal.reason);
  throw UsageError(command + ": " + refusal.reason);
}

authoring::Identity identity_option(const std::string& command, const CommandLine& arguments) {
  // The first two plain arguments are the line and run texts; the identity is built from them and
  // the two options, then returned or thrown as its refusal.
  return accepted(command,
                  authoring::identity_of(arguments.arguments()[0], arguments.arguments()[1],
                                         arguments.value("--line-id"), arguments.value("--train")));
}

authoring::TextEncoding encoding_option(const std::optional<std::string>& name) {
  // When --encoding is not given, cp1252 is used.
  const std::string given = name.value_or("cp1252");
  if (const std::optional<authoring::TextEncoding> encoding = authoring::encoding_named(given))
    return *encoding;
  throw UsageError("--encoding vuole cp1252 o utf-8, non " + given);
}

}  // namespace scenario::tools
