#pragma once
// A nesting that runs off the user-interface thread, as the dialog that
// shows it sees it: the worker hands its progress to this run and asks it
// whether to go on; the progress reaches the dialog queued, on the dialog's
// thread, and the dialog stops the run when the user presses stop, when
// newer choices make it stale, or when it closes. The worker touches no Qt
// object but posting to the receiver's thread.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "nest/nest.h"

namespace ui {

class NestingRun : public std::enable_shared_from_this<NestingRun> {
 public:
  using Shown = std::function<void(const nest::Progress&)>;

  // `shown` is called on the thread of `receiver` with the latest progress
  // posted, never after Stop and never once the receiver is gone. The
  // receiver must outlive the worker (the dialog waits for it as it goes).
  static std::shared_ptr<NestingRun> Make(QObject* receiver, Shown shown);

  NestingRun(const NestingRun&) = delete;
  NestingRun& operator=(const NestingRun&) = delete;

  // What the worker calls (plan::PatternRequest::nestProgress): keeps the
  // progress, posts it unless a post is still on its way (a quick search
  // does not flood the event queue), and says whether to go on.
  std::function<bool(const nest::Progress&)> Callback();

  // From any thread: the search stops at its next report, keeping the best
  // plan found so far, and nothing more is shown.
  void Stop() { stopped_ = true; }
  bool Stopped() const { return stopped_; }

 private:
  NestingRun(QObject* receiver, Shown shown) : receiver_(receiver), shown_(std::move(shown)) {}
  bool Report(const nest::Progress& progress);
  void Deliver();  // on the receiver's thread

  QObject* receiver_;
  Shown shown_;
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;         // guards latest_ and posted_
  nest::Progress latest_{};  // the last progress reported
  bool posted_ = false;      // a delivery is on its way
};

}  // namespace ui
