#pragma once

#include <cstdint>

#include "platform/services/service.h"

namespace Platform {

/// The store's own rating flow.
class AppReview : public Service<AppReview, class LocalAppReview> {
 public:
  /// `done` is called once, on any thread.
  virtual void Launch(std::function<void(bool completed)> done) = 0;
};

/// Shows nothing, and answers in a later frame.
class LocalAppReview : public AppReview {
 public:
  void Launch(std::function<void(bool completed)> done) override {
    ++launches;
    AnswerLater([done = std::move(done), completed = completes] { done(completed); });
  }

  bool completes = true;
  int launches = 0;
};

/// The store's check for a newer version of the application.
class AppUpdate : public Service<AppUpdate, class LocalAppUpdate> {
 public:
  /// Called on any thread. A download that succeeds reports no end: the store restarts the application.
  struct Listener {
    /// There is no update, or it was declined, cancelled or has failed.
    std::function<void()> skipped;
    std::function<void(std::int64_t totalBytes)> downloadBegan;
    std::function<void(std::int64_t loadedBytes)> downloadProgressed;
  };

  virtual void Check(Listener listener) = 0;
};

/// Never has an update, and says so inside the call.
class LocalAppUpdate : public AppUpdate {
 public:
  void Check(Listener listener) override { listener.skipped(); }
};

}  // namespace Platform
