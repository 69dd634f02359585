#pragma once
// The processors this process may run on, for ParallelFor (each platform's
// file: processors_posix.cpp, processors_windows.cpp).

#include <cstddef>

namespace calc::detail {

// At least 1.
std::size_t Processors();

}  // namespace calc::detail
