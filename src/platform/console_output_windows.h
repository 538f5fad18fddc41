#pragma once

namespace scenario::platform {

// Puts standard input, output and error in binary mode, so that the bytes
// written are the bytes that arrive (the C runtime's text mode would put a
// CR before every LF and take CRs out of what is read), and sends std::cout
// and std::cerr, where each is a console, through WriteConsoleW: the
// program writes UTF-8, and a console shows bytes in its own code page,
// which is rarely UTF-8. Redirected to a file or a pipe, they carry the
// UTF-8 bytes unchanged.
void prepare_standard_streams();

}  // namespace scenario::platform
