#include "lsp/server_loop.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "lsp/message_reader.h"

namespace scenario::lsp {
namespace {

// The messages read and not yet handled, handed from the reading thread to
// the serving one.
class Inbox {
 public:
  void put(ReadOutcome read) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(read));
    }
    ready_.notify_one();
  }

  // The next message, waiting until `deadline` at most (none: for ever);
  // none when the deadline came first.
  std::optional<ReadOutcome> take(std::optional<LanguageServer::Clock::time_point> deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto any = [&] { return !queue_.empty(); };
    if (deadline) {
      if (!ready_.wait_until(lock, *deadline, any))
        return std::nullopt;
    } else {
      ready_.wait(lock, any);
    }
    ReadOutcome read = std::move(queue_.front());
    queue_.pop_front();
    return read;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<ReadOutcome> queue_;
};

}  // namespace

int serve(std::istream& in, std::ostream& out, const ServerOptions& options) {
  MessageWriter writer(out);
  LanguageServer server(writer, options);
  // Shared with the reading thread, which may outlive this call: after
  // "exit" it is left blocked on the input, and the program ends.
  auto inbox = std::make_shared<Inbox>();
  std::thread reading([inbox, &in] {
    MessageReader reader(in);
    for (;;) {
      ReadOutcome read = reader.next();
      const bool end = read.kind == ReadOutcome::Kind::kEnd;
      inbox->put(std::move(read));
      if (end)
        return;
    }
  });
  for (;;) {
    std::optional<ReadOutcome> read = inbox->take(server.next_deadline());
    const auto now = LanguageServer::Clock::now();
    if (!read) {
      server.publish_due(now);
      continue;
    }
    if (read->kind == ReadOutcome::Kind::kEnd) {
      reading.join();
      return server.exit_status() == 0 && server.exited() ? 0 : 1;
    }
    server.receive(*read, now);
    if (server.exited()) {
      reading.detach();
      return server.exit_status();
    }
    server.publish_due(now);
  }
}

}  // namespace scenario::lsp
