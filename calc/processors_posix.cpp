#include <sched.h>

#include <algorithm>
#include <thread>

#include "calc/processors.h"

namespace calc::detail {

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

}  // namespace calc::detail
