#include "calc/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "calc/display_format.h"

namespace calc {

namespace {

// Set on the threads that run tasks: a call from within a task runs in
// order, so that no thread waits for others that wait for it.
thread_local bool t_inTask = false;

// The processors this process may run on (taskset, cgroups' cpusets).
std::size_t Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<std::size_t>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task) {
  const std::size_t threads = t_inTask ? 1 : std::min(count, Processors());
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  // The lowest index that failed so far: the tasks after it need not run.
  std::atomic<std::size_t> firstFailure{count};
  std::vector<std::exception_ptr> failures(count);
  const Units units = display::CurrentUnits();
  const auto work = [&] {
    const display::UnitsScope scope(units);
    const bool outer = t_inTask;
    t_inTask = true;
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      if (i > firstFailure.load()) continue;
      try {
        task(i);
      } catch (...) {
        failures[i] = std::current_exception();
        std::size_t seen = firstFailure.load();
        while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {
        }
      }
    }
    t_inTask = outer;
  };
  std::vector<std::thread> helpers;
  try {
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one do the work.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace calc
