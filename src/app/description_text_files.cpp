/*
 * Reads back the two description texts the installer wrote and deletes both files. It also
 * removes, when a run ends early, the texts a run wrote. A missing text becomes an empty optional,
 * and a read failure is absorbed only for the run text.
 */
#include "app/description_text_files.h"

#include "platform/file_error.h"
#include "platform/files.h"

namespace scenario::app {
namespace {

// A missing file is no text, not an error; a failed read propagates as FileError.
std::optional<compiler::DescriptionText> read_text(const std::string& path) {
  if (!platform::file_exists(path))
    return std::nullopt;
  return compiler::DescriptionText{path, platform::read_file(path)};
}

}  // namespace

compiler::DescriptionTexts take_description_texts(const identity::ScenarioFileNames& names) {
  compiler::DescriptionTexts texts;
  texts.line = read_text(names.line_text);
  // Only the run text's read failure is turned into no text; the line text's read failure is
  // thrown.
  try {
    texts.run = read_text(names.run_text);
  } catch (const platform::FileError&) {
    texts.run.reset();
  }
  // If the line text's read throws, neither removal here is reached.
  platform::remove_file(names.line_text);
  platform::remove_file(names.run_text);
  return texts;
}

WrittenTexts::~WrittenTexts() {
  for (const std::string& path : paths_) {
    try {
      platform::remove_file(path);
    } catch (const platform::FileError&) {
      // Nothing more can be done on the way out; the run reports its own failure.
    }
  }
}

}  // namespace scenario::app
