/*
 * Implements FieldReader, a cursor over the whole text that hands out one field per call. Each
 * read calls begin_field, which refuses a read at the end, skips blanks and notes the line and
 * start. The field is then scanned, end_field works out its columns and byte span and tells the
 * observer, and the delimiter after it is consumed. consume_line_end is the only place that moves
 * line_ and line_begin_, so a field's line and columns are those of the line on which it begins.
 * Numbers are parsed by hand and checked against the caller's range before narrowing.
 */
#include "text/field_reader.h"

#include <limits>

#include "text/compile_failure.h"
#include "text/line_ends.h"

namespace scenario::text {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

using Reason = CompileFailure::Reason;

}  // namespace

bool FieldReader::at_line_end() const {
  return pos_ < text_.size() && is_line_end(text_[pos_]);
}

// line_begin_ is set after the line end is passed, so the next field's columns count from the new
// line.
void FieldReader::consume_line_end() {
  pos_ += line_end_length(text_, pos_);
  ++line_;
  line_begin_ = pos_;
}

void FieldReader::begin_field() {
  // Checked before blanks are skipped, so blanks after the last delimiter still read as one empty
  // field rather than failing.
  if (at_end())
    throw CompileFailure(line_, Reason::kPastEnd, "lettura oltre la fine del testo");
  while (pos_ < text_.size() && is_blank(text_[pos_]))
    ++pos_;
  field_.line = line_;
  field_line_begin_ = line_begin_;
  field_begin_ = pos_;
  field_.line_begin = text_offset(line_begin_);
  field_.begin = text_offset(pos_);
}

void FieldReader::end_field(std::size_t end) {
  field_.end = text_offset(end);
  // For a field starting at byte 4 of its line and 3 bytes long, first_column is 5 and last_column
  // is 7; an empty field gets last = first − 1.
  field_.first_column = static_cast<int>(field_begin_ - field_line_begin_) + 1;
  field_.last_column = static_cast<int>(end - field_line_begin_);
  if (observer_ != nullptr)
    observer_->field(field_, text_.substr(field_begin_, end - field_begin_));
}

std::string FieldReader::read_text() {
  begin_field();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !at_line_end())
    ++pos_;
  end_field(pos_);
  std::string field(text_.substr(start, pos_ - start));
  // Only one delimiter is consumed. At the very end nothing is left, so the next read throws
  // kPastEnd.
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else {
      consume_line_end();
    }
  }
  return field;
}

std::string FieldReader::read_counted_text() {
  std::string field = read_text();
  // Checked after reading, so the failure names this field's line.
  if (field.size() > kLongestCountedText) {
    throw CompileFailure(
        field_.line, Reason::kTextTooLong,
        "testo di " + std::to_string(field.size()) + " byte, oltre i 65535 di un campo di testo");
  }
  return field;
}

std::int64_t FieldReader::read_number(std::int64_t low, std::int64_t high, const char* kind) {
  begin_field();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !is_blank(text_[pos_]) && !at_line_end()) {
    ++pos_;
  }
  end_field(pos_);
  const std::string_view token = text_.substr(start, pos_ - start);
  // After blanks, one comma or line end is swallowed too; any other character begins the next
  // number. "22   3" thus reads 22, then 3.
  if (pos_ < text_.size() && is_blank(text_[pos_])) {
    while (pos_ < text_.size() && is_blank(text_[pos_]))
      ++pos_;
  }
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else if (at_line_end()) {
      consume_line_end();
    }
    // Anything else starts the next number of a blank-separated run.
  }

  // An empty token reads 0 without being tested against the range.
  if (token.empty())
    return 0;
  // A lone "-" has no digits and is refused.
  std::size_t digits = token[0] == '-' ? 1 : 0;
  if (digits == token.size()) {
    throw CompileFailure(field_.line, Reason::kNotANumber,
                         "campo non numerico: \"" + std::string(token) + "\"");
  }
  // Digits beyond any destination's range only need to be seen to be digits.
  constexpr std::int64_t kBeyondAnyField = std::int64_t{1} << 40;
  std::int64_t magnitude = 0;
  for (std::size_t i = digits; i < token.size(); ++i) {
    const char c = token[i];
    if (c < '0' || c > '9') {
      throw CompileFailure(field_.line, Reason::kNotANumber,
                           "campo non numerico: \"" + std::string(token) + "\"");
    }
    // Past 2^40 the digits are still checked but no longer added, so magnitude cannot overflow.
    // The kept value already exceeds every range passed here (2^40 is far above the 32-bit
    // maximum), so such a token fails the range test below.
    if (magnitude < kBeyondAnyField)
      magnitude = magnitude * 10 + (c - '0');
  }
  const std::int64_t value = token[0] == '-' ? -magnitude : magnitude;
  if (value < low || value > high) {
    throw CompileFailure(
        field_.line, Reason::kOutOfRange,
        "valore fuori dai limiti di un campo " + std::string(kind) + ": " + std::string(token));
  }
  return value;
}

// The range check in read_number makes this narrowing cast keep the value unchanged.
std::int32_t FieldReader::read_int32() {
  return static_cast<std::int32_t>(read_number(std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(),
                                               "a 32 bit"));
}

std::int16_t FieldReader::read_int16() {
  return static_cast<std::int16_t>(read_number(std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max(),
                                               "a 16 bit"));
}

std::uint8_t FieldReader::read_uint8() {
  return static_cast<std::uint8_t>(read_number(0, 255, "a 8 bit"));
}

}  // namespace scenario::text
