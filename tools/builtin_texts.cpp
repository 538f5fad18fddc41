/*
 * Writes the built-in line and run texts into `folder`, under the file names the built-in identity
 * gives, and returns the two paths with the line text first. Texts that already exist are refused
 * unless `overwrite` is set. Both names pass every check before either file is written.
 */
#include "tools/builtin_texts.h"

#include "identity/builtin_identity.h"
#include "identity/file_names.h"
#include "line/dati_linea.h"
#include "platform/files.h"
#include "platform/user_file.h"
#include "run/dati_treno.h"
#include "tools/command_line.h"
#include "tools/folders.h"

namespace scenario::tools {

std::vector<std::string> write_builtin_texts(const std::string& folder, bool overwrite) {
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(folder, identity::kLineId, identity::kTrainNumber);
  // Without overwrite, if either name is already taken the command stops before the folder is even
  // created.
  if (!overwrite) {
    for (const std::string& path : {names.line_text, names.run_text}) {
      if (platform::file_exists(path))
        throw UsageError("texts: " + path + " esiste già; --force lo sovrascrive");
    }
  }
  ensure_folder(folder);
  // Both names checked before either text is written: both or neither.
  for (const std::string& path : {names.line_text, names.run_text})
    platform::refuse_unreplaceable(path);
  line::dati_linea(names.line_text);
  run::dati_treno(names.run_text);
  return {names.line_text, names.run_text};
}

}  // namespace scenario::tools
