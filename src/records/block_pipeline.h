#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace scenario::records {

// Fewer blocks than this are made on the calling thread.
inline constexpr std::size_t kFewestBlocksForAThread = 32;

// Blocks 0 to count - 1 made in order on a thread of their own, each handed
// on in order on the calling thread as soon as it is made: making the next
// blocks overlaps handing on the ones before (computing the plan overlaps
// writing it). `slots` blocks at most are made and not yet handed on; a
// slot is made again only once its block has been handed on.
//
// Fewer than kFewestBlocksForAThread blocks are made and handed on in turn
// on the calling thread, through the first slot.
//
// `make(block, index)` fills a slot and must not throw; `take(block, index)`
// may: the making then stops, the thread is joined and the exception goes on
// to the caller.
template <typename Block, typename Make, typename Take>
void make_and_take_in_order(std::size_t count, std::vector<Block>& slots, Make make, Take take) {
  if (count == 0)
    return;
  // Starting a thread costs about as much as making a dozen blocks of the
  // plan: a short run of blocks is made and handed on in turn, here.
  if (count < kFewestBlocksForAThread) {
    for (std::size_t index = 0; index < count; ++index) {
      make(slots[0], index);
      take(static_cast<const Block&>(slots[0]), index);
    }
    return;
  }
  const std::size_t slot_count = slots.size();
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t made = 0;   // blocks made
  std::size_t taken = 0;  // blocks handed on
  bool stop = false;

  std::thread maker([&] {
    for (std::size_t index = 0; index < count; ++index) {
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || index < taken + slot_count; });
        if (stop)
          return;
      }
      make(slots[index % slot_count], index);
      {
        const std::lock_guard lock(mutex);
        made = index + 1;
      }
      changed.notify_all();
    }
  });
  const auto finish = [&] {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    maker.join();
  };
  try {
    for (std::size_t index = 0; index < count; ++index) {
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return index < made; });
      }
      take(static_cast<const Block&>(slots[index % slot_count]), index);
      {
        const std::lock_guard lock(mutex);
        taken = index + 1;
      }
      changed.notify_all();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

}  // namespace scenario::records
