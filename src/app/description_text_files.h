#pragma once

#include <string>
#include <vector>

#include "compiler/description_texts.h"
#include "identity/file_names.h"

namespace scenario::app {

// The installer's file work around the compiler, which reads only texts in
// memory: the two description texts the installer has written are read back
// and deleted at once, so that neither outlives the compile on any way out.
// A text that does not exist, or a run text that cannot be read, is handed
// on as no text, for the compiler to record (kErrorNoLineText, or
// kErrorUnexpectedFailure once the run is reached). Throws platform::FileError when the line text
// exists but cannot be read or a text cannot be deleted (WrittenTexts then removes what it can).
compiler::DescriptionTexts take_description_texts(const identity::ScenarioFileNames& names);

// The description texts a run has written, removed when it goes out of
// scope: on the usual path the compile's reading has removed them already;
// on any other way out (a document that cannot be written, a text that
// cannot be read) none of the texts the run wrote stays behind. A text the
// run did not write (its writing failed) is never touched.
class WrittenTexts {
 public:
  WrittenTexts() = default;
  WrittenTexts(const WrittenTexts&) = delete;
  WrittenTexts& operator=(const WrittenTexts&) = delete;
  ~WrittenTexts();

  void add(const std::string& path) { paths_.push_back(path); }

 private:
  std::vector<std::string> paths_;
};

}  // namespace scenario::app
