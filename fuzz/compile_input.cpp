/*
 * Turns a fuzzer's bytes into a compile input and back, and compiles it as the installer would.
 * The first byte holds option bits. The rest is split at the first kTextSeparator into the line
 * text and the run text. compose_compile_input is the inverse of parse_compile_input.
 * description_texts names the two texts, and compile_as_installer stamps the built-in identity on
 * the records before it calls compile_and_complete.
 */
#include "fuzz/compile_input.h"

#include <stdexcept>

#include "identity/builtin_identity.h"

namespace scenario::fuzz {
namespace {

constexpr unsigned kWriteLineData = 1;
constexpr unsigned kRunTextMissing = 2;

}  // namespace

CompileInput parse_compile_input(std::string_view bytes) {
  CompileInput input;
  if (bytes.empty())
    return input;
  // Only the two low bits count: 3 sets both options, 2 only drops the run text, and 4 sets
  // neither.
  const auto options = static_cast<unsigned char>(bytes[0]);
  input.write_line_data = (options & kWriteLineData) != 0 ? 1 : 0;
  input.run_text_missing = (options & kRunTextMissing) != 0;
  const std::string_view texts = bytes.substr(1);
  // Without a separator, substr(0, npos) makes the whole rest the line text and the run text stays
  // empty.
  const std::size_t separator = texts.find(kTextSeparator);
  input.line_text = std::string(texts.substr(0, separator));
  if (separator != std::string_view::npos)
    input.run_text = std::string(texts.substr(separator + 1));
  return input;
}

compiler::DescriptionTexts description_texts(const CompileInput& input) {
  compiler::DescriptionTexts texts;
  texts.line = compiler::DescriptionText{"linea", input.line_text};
  // When the run text is marked missing, texts.run stays default and any run text given is
  // ignored.
  if (!input.run_text_missing)
    texts.run = compiler::DescriptionText{"corsa", input.run_text};
  return texts;
}

std::string compose_compile_input(const CompileInput& input) {
  // The parse splits at the first separator, so the line text must not hold one. The run text may,
  // since everything after the first separator goes to it.
  if (input.line_text.find(kTextSeparator) != std::string::npos) {
    throw std::invalid_argument("a line text with a NUL byte cannot be split out again");
  }
  unsigned options = 0;
  if (input.write_line_data != 0)
    options |= kWriteLineData;
  if (input.run_text_missing)
    options |= kRunTextMissing;
  std::string bytes(1, static_cast<char>(options));
  bytes += input.line_text;
  bytes += kTextSeparator;
  bytes += input.run_text;
  return bytes;
}

finish::Outcome compile_as_installer(const compiler::DescriptionTexts& texts,
                                     std::int32_t write_line_data,
                                     records::ScenarioRecords& records) {
  // The identity is set before compiling so the compiled files carry the built-in line and train.
  records.line_id = identity::kLineId;
  records.train_number = identity::kTrainNumber;
  std::int32_t j = write_line_data;
  return finish::compile_and_complete(records, texts, j);
}

}  // namespace scenario::fuzz
