#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace scenario::lsp {

// The longest body a message may announce: a text of many megabytes fits
// well within it; a longer one is passed over, not read into memory.
inline constexpr std::size_t kLongestBody = 256u * 1024 * 1024;
// The longest header line; a longer one is passed over up to its end.
inline constexpr std::size_t kLongestHeaderLine = 8192;

// What one read of the stream gives.
struct ReadOutcome {
  enum class Kind {
    kMessage,  // `body` holds one message's bytes
    kFault,    // a malformed header or a body not read: `fault` says why (Italian)
    kEnd,      // the stream has ended
  };
  Kind kind = Kind::kEnd;
  std::string body;
  std::string fault;
};

// Reads the messages of the base protocol: header lines ("Content-Length:
// N", others ignored), each ended by CR LF (a lone LF is taken too), an
// empty line, then N bytes of body. A header block without a valid length
// is a fault and reading goes on with the next line; a body longer than
// `longest_body` is passed over; a body cut short by the end of the stream
// is a fault followed by the end. Never reads more than the header line
// limit or the body length into memory at once.
class MessageReader {
 public:
  explicit MessageReader(std::istream& in, std::size_t longest_body = kLongestBody)
      : in_(in), longest_body_(longest_body) {}

  ReadOutcome next();

 private:
  // One header line without its line end; false at the end of the stream.
  // `too_long`: the line was longer than kLongestHeaderLine (its start is
  // kept).
  bool read_header_line(std::string& line, bool& too_long);

  std::istream& in_;
  std::size_t longest_body_;
};

}  // namespace scenario::lsp
