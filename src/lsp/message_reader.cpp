/*
 * Frames base-protocol messages off a stream: header lines are read byte by byte up to a length
 * limit, Content-Length is found whatever its letter case, and the body is then read in bounded
 * pieces. Each failure becomes a kFault outcome with an Italian reason, and a clean end before any
 * header gives the default kEnd outcome.
 */
#include "lsp/message_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace scenario::lsp {
namespace {

constexpr std::string_view kLengthHeader = "content-length";

std::string lower(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
    // Lowers ASCII letters only, whatever the locale, since header names are compared as ASCII.
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lowered;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// The length a Content-Length value gives: decimal digits only, at most
// what fits well beyond any body we take.
std::optional<std::size_t> length_of(std::string_view value) {
  value = trimmed(value);
  // At most 15 digits are taken, so the value accumulated below stays under 10^15.
  if (value.empty() || value.size() > 15)
    return std::nullopt;
  std::size_t length = 0;
  for (const char c : value) {
    if (c < '0' || c > '9')
      return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  return length;
}

ReadOutcome fault(std::string why) {
  return {ReadOutcome::Kind::kFault, {}, std::move(why)};
}

}  // namespace

bool MessageReader::read_header_line(std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  std::streambuf& buffer = *in_.rdbuf();
  bool any = false;
  for (;;) {
    // Reading the streambuf directly keeps the line bounded: bytes past kLongestHeaderLine are
    // consumed and dropped, and only too_long records them.
    const std::streambuf::int_type c = buffer.sbumpc();
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()))
      return any;
    any = true;
    const char ch = std::streambuf::traits_type::to_char_type(c);
    if (ch == '\n')
      break;
    if (line.size() < kLongestHeaderLine)
      line += ch;
    else
      too_long = true;
  }
  // Removing one trailing CR accepts both CR LF and a bare LF.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

ReadOutcome MessageReader::next() {
  std::optional<std::size_t> length;
  std::string problem;
  std::string line;
  bool too_long = false;
  bool any_header = false;
  for (;;) {
    if (!read_header_line(line, too_long)) {
      if (any_header)
        return fault("l'intestazione del messaggio si interrompe alla fine dell'ingresso");
      // An end between messages is a normal kEnd; an end inside a header block is a fault.
      return {};
    }
    if (line.empty() && !too_long) {
      if (!any_header)
        continue;  // blank lines between messages
      break;
    }
    any_header = true;
    if (too_long) {
      // A problem is recorded and the loop goes on, so the rest of the header block, up to its
      // blank line, is still consumed before the fault is returned.
      problem = "riga d'intestazione più lunga di " + std::to_string(kLongestHeaderLine) + " byte";
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      problem = "riga d'intestazione senza \":\": " + line.substr(0, 80);
      continue;
    }
    // Headers other than Content-Length are skipped; with repeated Content-Length lines the last
    // one sets the length, but a problem from any of them stays.
    if (lower(trimmed(std::string_view(line).substr(0, colon))) != kLengthHeader)
      continue;
    length = length_of(std::string_view(line).substr(colon + 1));
    if (!length)
      problem = "Content-Length non valido: " +
                std::string(trimmed(std::string_view(line).substr(colon + 1))).substr(0, 80);
  }
  if (!problem.empty() || !length) {
    // Without a length nothing says where the body ends: the reading goes
    // on with the next line, which a well-formed stream makes a header.
    return fault(problem.empty() ? "messaggio senza Content-Length" : problem);
  }
  if (*length > longest_body_) {
    // An oversized body is skipped with ignore, so it never occupies memory, and the next call
    // starts after it.
    in_.ignore(static_cast<std::streamsize>(*length));
    if (static_cast<std::size_t>(in_.gcount()) < *length)
      return fault("il messaggio si interrompe alla fine dell'ingresso");
    return fault("messaggio di " + std::to_string(*length) + " byte, più di " +
                 std::to_string(longest_body_) + ": ignorato");
  }
  // Read in pieces, so that a length the stream does not hold costs no
  // memory beyond what arrives.
  constexpr std::size_t kPiece = 1 << 20;
  std::string body;
  // A 3 MiB body is read as three 1 MiB pieces; the string grows only as each piece is asked for.
  while (body.size() < *length) {
    const std::size_t had = body.size();
    const std::size_t piece = std::min(kPiece, *length - had);
    body.resize(had + piece);
    in_.read(body.data() + had, static_cast<std::streamsize>(piece));
    // A short read means the stream ended in the middle of the body.
    if (static_cast<std::size_t>(in_.gcount()) < piece)
      return fault("il messaggio si interrompe alla fine dell'ingresso");
  }
  return {ReadOutcome::Kind::kMessage, std::move(body), {}};
}

}  // namespace scenario::lsp
