#pragma once
// Independent tasks of one calculation run side by side on the processors
// the program may use. Each task writes only what belongs to its own index,
// so the results are the same, to the bit, whatever the order in which the
// tasks ran; a task that throws makes the whole call throw what the first
// failing index threw, as the same loop run in order would. No I/O.

#include <cstddef>
#include <functional>

namespace calc {

// Runs task(0) .. task(count - 1) on the processors this process may run
// on, the calling thread among them, and returns when all have ended. A
// task may call it again: the threads idle meanwhile take those tasks too.
// A task gets nothing of its caller's thread but what it captures: what it
// writes lengths in comes with it (calc::display::Format).
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace calc
