/*
 * Restricts the helper to the caller's allowed processors minus the one the caller is on now,
 * unless that set cannot be read or fewer than two are allowed.
 */
#include "platform/processor_placement.h"

#include <pthread.h>
#include <sched.h>

namespace scenario::platform {

void place_on_another_processor(std::jthread& helper) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    return;
  // The caller may move right after this call, so the processor left out is only the one it was on
  // when asked.
  const int caller = ::sched_getcpu();
  if (caller < 0 || caller >= CPU_SETSIZE || !CPU_ISSET(caller, &allowed) ||
      CPU_COUNT(&allowed) < 2)
    return;
  CPU_CLR(caller, &allowed);
  // A refusal leaves the thread where it was placed.
  static_cast<void>(::pthread_setaffinity_np(helper.native_handle(), sizeof allowed, &allowed));
}

}  // namespace scenario::platform
