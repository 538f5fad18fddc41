#pragma once

namespace scenario::platform {

// Makes standard input and output carry bytes as they are: on Windows they
// otherwise turn CR LF into LF on reading and LF into CR LF on writing,
// which breaks any count of bytes (the language server's messages).
// Nothing to do elsewhere.
void use_binary_standard_streams();

}  // namespace scenario::platform
