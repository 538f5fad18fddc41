/*
 * Switches the C runtime's standard input and output to binary mode, so no CR LF is rewritten on
 * the way in or out.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/binary_stdio.h"

namespace scenario::platform {

void use_binary_standard_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace scenario::platform
