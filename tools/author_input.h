#pragma once

#include <optional>
#include <string>

#include "authoring/author_scenario.h"
#include "authoring/refusal.h"
#include "tools/command_line.h"

namespace scenario::tools {

// The authoring library's refusal as the command line reports it: an
// argument refused is a UsageError naming `command` ("check: --train
// vuoto"), a file a platform::FileError.
[[noreturn]] void throw_refusal(const std::string& command, const authoring::Refusal& refusal);

// The value of `result`, or its refusal thrown as above.
template <typename T>
T accepted(const std::string& command, authoring::Result<T> result) {
  if (!result.ok())
    throw_refusal(command, result.refusal());
  return std::move(result).value();
}

// The identity of the scenario whose two texts are the command's plain
// arguments: --line-id and --train where given, else what the texts' names
// give, else the built-in one, refused as above when it cannot name files.
authoring::Identity identity_option(const std::string& command, const CommandLine& arguments);

// The encoding `--encoding` names (cp1252 where it is not given). Throws
// UsageError for any other name.
authoring::TextEncoding encoding_option(const std::optional<std::string>& name);

}  // namespace scenario::tools
