/*
 * Frames one serialized JSON message behind its byte-length header and flushes it.
 */
#include "lsp/message_writer.h"

namespace scenario::lsp {

void MessageWriter::send(const Json& message) {
  const std::string body = serialized(message);
  out_ << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out_.flush();
}

}  // namespace scenario::lsp
