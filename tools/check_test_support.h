#pragma once

// Runs `check` on two texts written as linea.txt and corsa.txt of a folder
// of their own, for the golden tests of its messages.

#include <string>
#include <vector>

namespace scenario::tools {

struct Checked {
  int status = -1;
  std::string out;  // the folder left out of the file names
  std::string err;
};
Checked check_texts(const std::string& line, const std::string& run,
                    const std::vector<std::string>& options = {});

}  // namespace scenario::tools
