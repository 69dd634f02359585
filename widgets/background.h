#pragma once
// Work that may take a while (a pattern of many pieces, a sheet fit, a file
// of many pages) run off the user-interface thread, so that keys and paints
// go on while it runs. The windows ask for the newest inputs only: of the
// jobs asked for while one runs, only the last one waits, and a result that
// a newer job has made stale is dropped.

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrent>
#include <functional>
#include <optional>
#include <utility>

namespace ui {

template <class Result>
class LatestJob {
 public:
  using Job = std::function<Result()>;
  using Done = std::function<void(Result)>;

  // Results are delivered on the thread of `context`, and never once it is
  // gone.
  explicit LatestJob(QObject* context) : context_(context) {}
  LatestJob(const LatestJob&) = delete;
  LatestJob& operator=(const LatestJob&) = delete;

  // Asks for `job`, which must own copies of everything it reads; `done`
  // gets its result unless another Start came first. A running job is not
  // stopped (it cannot be), but its result is dropped.
  void Start(Job job, Done done) {
    ++asked_;
    waiting_ = Waiting{asked_, std::move(job), std::move(done)};
    if (!running_) RunWaiting();
  }

  // Forgets whatever was asked for: nothing is delivered until the next Start.
  void Drop() {
    ++asked_;
    delivered_ = asked_;
    waiting_.reset();
  }

  // The result of the last Start is not delivered yet.
  bool Busy() const { return delivered_ != asked_; }

  // Blocks until the job running now, if any, has returned (its result is
  // delivered later through the event loop, or never once the context is
  // gone). For a context that must outlive what its job calls back: tell
  // the job to stop first.
  void Wait() {
    if (running_) running_->waitForFinished();
  }

 private:
  struct Waiting {
    unsigned long long number;
    Job job;
    Done done;
  };

  void RunWaiting() {
    Waiting next = std::move(*waiting_);
    waiting_.reset();
    // The result comes back through a watcher owned by the context: when the
    // context goes first, the watcher goes with it and nothing is delivered,
    // while the job runs out on its own copies. (A continuation bound to the
    // context would find it gone and assert.)
    auto* watcher = new QFutureWatcher<Result>(context_);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context_,
                     [this, watcher, number = next.number, done = std::move(next.done)]() mutable {
                       watcher->deleteLater();
                       running_.reset();
                       if (number == asked_) {
                         delivered_ = number;
                         done(watcher->result());
                       }
                       if (waiting_) RunWaiting();
                     });
    running_ = QtConcurrent::run(std::move(next.job));
    watcher->setFuture(*running_);
  }

  QObject* context_;
  unsigned long long asked_ = 0;      // jobs asked for
  unsigned long long delivered_ = 0;  // the last one whose result was delivered
  // The job running now, none between jobs.
  std::optional<QFuture<Result>> running_;
  std::optional<Waiting> waiting_;
};

}  // namespace ui
