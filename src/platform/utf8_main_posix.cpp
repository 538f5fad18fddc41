// The entry point on POSIX systems: arguments and streams are bytes already.

#include "platform/utf8_main.h"

int main(int argc, char** argv) {
  return scenario::platform::utf8_main(std::vector<std::string>(argv + 1, argv + argc));
}
