#include "calc/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "calc/processors.h"

namespace calc {

namespace {

// One call's tasks. Its caller runs them and waits for the ones other
// threads took; it lives until all have ended, so a thread touches it only
// for a task it has claimed.
struct Batch {
  Batch(const std::function<void(std::size_t)>& t, std::size_t n)
      : task(t), count(n), firstFailure(n), failures(n) {}

  const std::function<void(std::size_t)>& task;
  const std::size_t count;
  std::atomic<std::size_t> next{0};
  // The lowest index that failed so far: the tasks after it need not run.
  std::atomic<std::size_t> firstFailure;
  std::vector<std::exception_ptr> failures;
  std::size_t ended = 0;  // under the pool's lock
  std::condition_variable allEnded;
};

void RunTask(Batch& b, std::size_t i) {
  if (i > b.firstFailure.load()) return;
  try {
    b.task(i);
  } catch (...) {
    b.failures[i] = std::current_exception();
    std::size_t seen = b.firstFailure.load();
    while (i < seen && !b.firstFailure.compare_exchange_weak(seen, i)) {
    }
  }
}

// Threads that take the tasks of every open batch, one processor each but
// the caller's. A task that calls ParallelFor opens a batch of its own,
// which idle threads join, so nested calls use the processors too and no
// thread waits for work that no thread will take.
class Pool {
 public:
  static Pool& Get() {
    // Never destroyed: its threads wait for work until the program ends.
    static Pool* const pool = new Pool(detail::Processors() - 1);
    return *pool;
  }

  void Run(Batch& b) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      open_.push_back(&b);
    }
    haveWork_.notify_all();
    for (std::size_t i; (i = b.next.fetch_add(1)) < b.count;) {
      RunTask(b, i);
      const std::lock_guard<std::mutex> lock(mutex_);
      End(b);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    open_.erase(std::remove(open_.begin(), open_.end(), &b), open_.end());
    // While others finish its tasks, the caller helps with any batch.
    while (b.ended < b.count) {
      Batch* other = nullptr;
      std::size_t i = 0;
      if (Claim(other, i)) {
        lock.unlock();
        RunTask(*other, i);
        lock.lock();
        End(*other);
      } else {
        b.allEnded.wait(lock);
      }
    }
  }

 private:
  explicit Pool(std::size_t helpers) {
    try {
      for (std::size_t t = 0; t < helpers; ++t) std::thread([this] { Work(); }).detach();
    } catch (const std::system_error&) {
      // No more threads to be had: the ones started and the callers do the work.
    }
  }

  // Under the lock: a task of the newest open batch (nested calls first, as
  // their callers hold a task of an older one), closing batches whose tasks
  // are all taken.
  bool Claim(Batch*& batch, std::size_t& task) {
    while (!open_.empty()) {
      Batch* b = open_.back();
      const std::size_t i = b->next.fetch_add(1);
      if (i < b->count) {
        batch = b;
        task = i;
        return true;
      }
      open_.pop_back();
    }
    return false;
  }

  // Under the lock.
  static void End(Batch& b) {
    if (++b.ended == b.count) b.allEnded.notify_all();
  }

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      Batch* b = nullptr;
      std::size_t i = 0;
      if (!Claim(b, i)) {
        haveWork_.wait(lock);
        continue;
      }
      lock.unlock();
      RunTask(*b, i);
      lock.lock();
      End(*b);
    }
  }

  std::mutex mutex_;
  std::condition_variable haveWork_;
  std::vector<Batch*> open_;
};

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count == 0) return;
  Batch batch(task, count);
  if (count == 1 || detail::Processors() == 1) {
    for (std::size_t i = 0; i < count; ++i) RunTask(batch, i);
  } else {
    Pool::Get().Run(batch);
  }
  for (const std::exception_ptr& failure : batch.failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace calc
