#include "platform/processor_placement.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <vector>

namespace scenario::platform {
namespace {

std::vector<int> processors_of(const cpu_set_t& set) {
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set))
      processors.push_back(cpu);
  }
  return processors;
}

std::vector<int> allowed_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
  return processors_of(set);
}

struct Placed {
  std::vector<int> caller_on;  // the caller's processor, before and after the placement
  std::vector<int> helper_allowed;
  int helper_ran_on = -1;
};

// A caller bound to `processors` starts a helper and places it. The helper
// looks where it runs only once placed.
Placed place_from_a_caller_on(const std::vector<int>& processors) {
  Placed placed;
  std::jthread caller([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : processors)
      CPU_SET(cpu, &set);
    ASSERT_EQ(::sched_setaffinity(0, sizeof set, &set), 0);
    std::atomic<bool> placed_yet{false};
    std::jthread helper([&] {
      placed_yet.wait(false);
      placed.helper_ran_on = ::sched_getcpu();
    });
    placed.caller_on.push_back(::sched_getcpu());
    place_on_another_processor(helper);
    placed.caller_on.push_back(::sched_getcpu());
    cpu_set_t helper_set;
    CPU_ZERO(&helper_set);
    const int asked =
        ::pthread_getaffinity_np(helper.native_handle(), sizeof helper_set, &helper_set);
    // Let go before anything is asserted: the helper is joined on the way out.
    placed_yet = true;
    placed_yet.notify_one();
    ASSERT_EQ(asked, 0);
    placed.helper_allowed = processors_of(helper_set);
  });
  return placed;
}

TEST(ProcessorPlacement, TheHelperRunsOffTheCallersProcessorWhenAnotherMayBeUsed) {
  const std::vector<int> allowed = allowed_processors();
  if (allowed.size() < 2)
    GTEST_SKIP() << "one processor only";
  const std::vector<int> pair = {allowed[0], allowed[1]};
  const Placed placed = place_from_a_caller_on(pair);
  ASSERT_EQ(placed.helper_allowed.size(), 1u);
  const int other = placed.helper_allowed[0];
  EXPECT_TRUE(other == pair[0] || other == pair[1]);
  EXPECT_EQ(placed.helper_ran_on, other);
  // Only a caller that stayed put says which processor was its own.
  if (placed.caller_on[0] == placed.caller_on[1]) {
    EXPECT_NE(other, placed.caller_on[0]);
  }
}

TEST(ProcessorPlacement, AHelperOfACallerBoundToOneProcessorIsLeftWhereItMayRun) {
  const int only = allowed_processors().front();
  const Placed placed = place_from_a_caller_on({only});
  EXPECT_EQ(placed.helper_allowed, std::vector<int>{only});
  EXPECT_EQ(placed.helper_ran_on, only);
}

}  // namespace
}  // namespace scenario::platform
