#include "widgets/nesting_run.h"

#include <QMetaObject>
#include <utility>

namespace ui {

std::shared_ptr<NestingRun> NestingRun::Make(QObject* receiver, Shown shown) {
  return std::shared_ptr<NestingRun>(new NestingRun(receiver, std::move(shown)));
}

std::function<bool(const nest::Progress&)> NestingRun::Callback() {
  // The worker's copy of the request keeps the run alive as long as it may
  // report.
  return
      [run = shared_from_this()](const nest::Progress& progress) { return run->Report(progress); };
}

bool NestingRun::Report(const nest::Progress& progress) {
  if (stopped_) return false;
  bool post = false;
  {
    const std::lock_guard lock(mutex_);
    latest_ = progress;
    post = !posted_;
    posted_ = true;
  }
  // Queued to the receiver's thread; Qt drops the call if the receiver is
  // deleted before it runs.
  if (post)
    QMetaObject::invokeMethod(
        receiver_, [run = shared_from_this()] { run->Deliver(); }, Qt::QueuedConnection);
  return !stopped_;
}

void NestingRun::Deliver() {
  nest::Progress progress;
  {
    const std::lock_guard lock(mutex_);
    progress = latest_;
    posted_ = false;
  }
  if (!stopped_) shown_(progress);
}

}  // namespace ui
