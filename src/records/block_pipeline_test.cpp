#include "records/block_pipeline.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace scenario::records {
namespace {

// Many blocks through few slots: every block is handed on once, in order,
// with what was made for it, however far the maker runs ahead.
TEST(BlockPipeline, HandsEveryBlockOnInOrderThroughFewSlots) {
  std::vector<std::size_t> slots(3);
  std::vector<std::size_t> taken;
  make_and_take_in_order(
      1000, slots, [](std::size_t& slot, std::size_t index) { slot = index * 7; },
      [&](const std::size_t& slot, std::size_t index) {
        EXPECT_EQ(slot, index * 7);
        taken.push_back(index);
      });
  ASSERT_EQ(taken.size(), 1000u);
  for (std::size_t i = 0; i < taken.size(); ++i)
    EXPECT_EQ(taken[i], i);

  // A short run, made on the calling thread: the same order.
  taken.clear();
  make_and_take_in_order(
      kFewestBlocksForAThread - 1, slots,
      [](std::size_t& slot, std::size_t index) { slot = index * 7; },
      [&](const std::size_t& slot, std::size_t index) {
        EXPECT_EQ(slot, index * 7);
        taken.push_back(index);
      });
  EXPECT_EQ(taken.size(), kFewestBlocksForAThread - 1);
}

// A failure while handing on (a full disk) stops the making and reaches
// the caller; the maker never runs more than the slots ahead.
TEST(BlockPipeline, AFailureWhileHandingOnStopsTheMakerAndReachesTheCaller) {
  std::vector<int> slots(2);
  std::size_t made = 0;
  EXPECT_THROW(make_and_take_in_order(
                   100, slots, [&](int&, std::size_t) { ++made; },
                   [](const int&, std::size_t index) {
                     if (index == 5)
                       throw std::runtime_error("disk full");
                   }),
               std::runtime_error);
  EXPECT_LE(made, 5u + 2u);

  std::vector<int> none(1);
  make_and_take_in_order(
      0, none, [](int&, std::size_t) { FAIL(); }, [](const int&, std::size_t) { FAIL(); });
}

}  // namespace
}  // namespace scenario::records
