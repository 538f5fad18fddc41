/*
 * Tests MessageReader by running whole streams through read_all, which turns each outcome into a
 * string so that a case compares as one vector. The tests cover well-formed frames, variant header
 * spellings, faults followed by recovery, and an oversized body. Every expected list ends with
 * "end", so each case also checks that the reader stops once the input runs out.
 */
#include "lsp/message_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace scenario::lsp {
namespace {

// Every outcome of reading `stream` to its end, as "message:BODY",
// "fault:WHY" and the final "end".
std::vector<std::string> read_all(const std::string& stream, std::size_t longest = kLongestBody) {
  std::istringstream in(stream);
  MessageReader reader(in, longest);
  std::vector<std::string> outcomes;
  // The cap of 20 reads stops a reader that never reports kEnd from looping for ever; such a case
  // ends in "no end" instead of hanging the test.
  for (int i = 0; i < 20; ++i) {
    const ReadOutcome read = reader.next();
    if (read.kind == ReadOutcome::Kind::kEnd) {
      outcomes.push_back("end");
      return outcomes;
    }
    outcomes.push_back(read.kind == ReadOutcome::Kind::kMessage ? "message:" + read.body
                                                                : "fault:" + read.fault);
  }
  outcomes.push_back("no end");
  return outcomes;
}

using Outcomes = std::vector<std::string>;

TEST(MessageReader, ReadsFramedMessages) {
  EXPECT_EQ(read_all("Content-Length: 2\r\n\r\n{}Content-Length: 3\r\n"
                     "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n[1]"),
            (Outcomes{"message:{}", "message:[1]", "end"}));
  // Any letter case, a lone LF, blanks around the value.
  EXPECT_EQ(read_all("content-LENGTH:   4  \n\nnull"), (Outcomes{"message:null", "end"}));
  // An empty stream yields kEnd straight away, with no fault.
  EXPECT_EQ(read_all(""), (Outcomes{"end"}));
}

TEST(MessageReader, FaultsAndReadingGoesOn) {
  const struct {
    std::string stream;
    Outcomes outcomes;
  } cases[] = {
      {"Content-Length: x1\r\n\r\nContent-Length: 2\r\n\r\n{}",
       {"fault:Content-Length non valido: x1", "message:{}", "end"}},
      {"Content-Length: -5\r\n\r\n", {"fault:Content-Length non valido: -5", "end"}},
      {"Content-Length: 99999999999999999999\r\n\r\n",
       {"fault:Content-Length non valido: 99999999999999999999", "end"}},
      {"Content-Type: x\r\n\r\nContent-Length: 2\r\n\r\n{}",
       {"fault:messaggio senza Content-Length", "message:{}", "end"}},
      {"garbage\r\n\r\nContent-Length: 2\r\n\r\n{}",
       {"fault:riga d'intestazione senza \":\": garbage", "message:{}", "end"}},
      {"Content-Length: 10\r\n\r\n{}",
       {"fault:il messaggio si interrompe alla fine dell'ingresso", "end"}},
      {"Content-Length: 2\r\n",
       {"fault:l'intestazione del messaggio si interrompe alla fine "
        "dell'ingresso",
        "end"}},
      {std::string(20000, 'x') + "\r\n\r\nContent-Length: 2\r\n\r\n{}",
       {"fault:riga d'intestazione più lunga di 8192 byte", "message:{}", "end"}},
  };
  // The failure message shows only the first 60 bytes of the stream, so the 20000-byte case does
  // not flood the output.
  for (const auto& c : cases)
    EXPECT_EQ(read_all(c.stream), c.outcomes) << c.stream.substr(0, 60);
}

TEST(MessageReader, ABodyTooLongIsPassedOver) {
  // The cap of 4 is below the body's 6 bytes: the reader reports the fault and still consumes
  // those 6 bytes, so the following "{}" frame reads intact.
  EXPECT_EQ(read_all("Content-Length: 6\r\n\r\n[1234]Content-Length: 2\r\n\r\n{}", 4),
            (Outcomes{"fault:messaggio di 6 byte, più di 4: ignorato", "message:{}", "end"}));
}

}  // namespace
}  // namespace scenario::lsp
