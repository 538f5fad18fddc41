#include "platform/processor_placement.h"

namespace scenario::platform {

// Windows gives a new thread an idle processor at once: nothing to ask.
void place_on_another_processor(std::jthread&) {}

}  // namespace scenario::platform
