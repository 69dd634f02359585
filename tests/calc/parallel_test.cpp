// Tasks run side by side give what the same loop gives run in order: every
// index once, a failure as the first failing index's, the caller's units,
// and tasks that start tasks of their own end too.

#include "calc/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ParallelFor, RunsEveryTaskOnceAndNestedOnesToo) {
  constexpr std::size_t kOuter = 200, kInner = 50;
  std::vector<std::vector<int>> runs(kOuter, std::vector<int>(kInner, 0));
  calc::ParallelFor(kOuter, [&](std::size_t i) {
    calc::ParallelFor(kInner, [&](std::size_t j) { ++runs[i][j]; });
  });
  for (std::size_t i = 0; i < kOuter; ++i)
    EXPECT_EQ(std::accumulate(runs[i].begin(), runs[i].end(), 0), static_cast<int>(kInner)) << i;
  calc::ParallelFor(0, [](std::size_t) { ADD_FAILURE() << "a task of none ran"; });
}

TEST(ParallelFor, ThrowsWhatTheFirstFailingTaskThrew) {
  // However the tasks are scheduled, the lowest failing index wins, and the
  // tasks before it all run.
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> before{0};
    try {
      calc::ParallelFor(1000, [&](std::size_t i) {
        if (i == 700 || i == 300) throw std::runtime_error("task " + std::to_string(i));
        if (i < 300) ++before;
      });
      ADD_FAILURE() << "no failure came back";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "task 300");
    }
    EXPECT_EQ(before.load(), 300);
  }
}

}  // namespace
