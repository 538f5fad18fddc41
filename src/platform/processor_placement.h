#pragma once

#include <thread>

namespace scenario::platform {

// Asks that `helper`, a thread just started beside the caller's work, run
// on a processor other than the one the caller is on, whenever the process
// may use another. Some systems first queue a new thread behind its
// creator on the creator's processor and move it only at their next
// balancing of the load, milliseconds later: a helper meant to share the
// work would then wait for it instead. The helper stays off the caller's
// processor for its life; it is meant for work of milliseconds. Nothing
// happens where only one processor may be used, and a system that refuses
// is not an error: the thread runs where the system puts it.
void place_on_another_processor(std::jthread& helper);

}  // namespace scenario::platform
