/*
 * Shows the program's UTF-8 output on a Windows console. prepare_standard_streams puts all three
 * standard streams in binary mode. Where std::cout or std::cerr is a console, it gets a
 * ConsoleBuffer that gathers bytes, converts the whole UTF-8 part to UTF-16 and writes it with
 * WriteConsoleW.
 */
#include "platform/console_output_windows.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include "platform/utf8_boundary.h"
#include "platform/windows_text.h"

namespace scenario::platform {
namespace {

// A stream buffer that shows UTF-8 text on a console as UTF-16 characters.
class ConsoleBuffer final : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  // Takes one character at a time; EOF adds nothing, and not_eof reports success.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()))
      return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    // Bytes wait until 4096 have gathered or the stream is flushed, which calls sync.
    if (pending_.size() >= kChunk)
      show();
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.size() >= kChunk)
      show();
    return count;
  }

  int sync() override {
    show();
    return 0;
  }

 private:
  static constexpr std::size_t kChunk = 4096;

  void show() {
    // Bytes past the returned end stay in pending_, to be joined by what the next write brings.
    const std::size_t end = whole_utf8_prefix(pending_);
    const std::wstring wide = to_wide(std::string_view(pending_).substr(0, end));
    pending_.erase(0, end);
    const wchar_t* next = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
      DWORD written = 0;
      // At most 8192 UTF-16 units go to each call; a partial write moves on by the count the
      // console reports.
      const DWORD chunk = static_cast<DWORD>(left < 8192 ? left : 8192);
      if (!WriteConsoleW(console_, next, chunk, &written, nullptr) || written == 0)
        return;  // nowhere left to show it
      next += written;
      left -= written;
    }
  }

  HANDLE console_;
  std::string pending_;
};

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console, so a file or a pipe keeps its usual buffer and gets
  // the UTF-8 bytes unchanged.
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

}  // namespace

void prepare_standard_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The buffers live as long as the process: std::cout is flushed after
  // every other static object is gone.
  if (const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE); is_console(output))
    std::cout.rdbuf(new ConsoleBuffer(output));
  if (const HANDLE error = GetStdHandle(STD_ERROR_HANDLE); is_console(error))
    std::cerr.rdbuf(new ConsoleBuffer(error));
}

}  // namespace scenario::platform
