#pragma once

#include <string>

#include "platform/services/service.h"

namespace Platform {

/// Reminders for when the game is not running.
class Notifications : public Service<Notifications, class LocalNotifications> {
 public:
  /// False when the device cannot be asked for notifications at all.
  virtual bool IsAvailable() const = 0;
  /// `json` is an object with at least "id" and "targetTime" (Unix milliseconds); it replaces the record of that id.
  /// Anything else throws `std::invalid_argument`.
  virtual void Schedule(const std::string& json) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// Cancels those whose time has passed and that do not repeat.
  virtual void CancelObsolete() = 0;
  /// Arms the saved records again, as after the device's restart: one that repeats moves on to its next time.
  virtual void Restore() = 0;
  /// The saved records, as a JSON array; empty text when there are none.
  virtual std::string List() const = 0;
  /// The "intentInfo" of the notification that the application was opened from, if it was.
  virtual std::string LaunchIntent() const = 0;
};

/// Keeps its records in a file in the data folder, and shows none of them.
class LocalNotifications : public Notifications {
 public:
  bool IsAvailable() const override { return available; }
  void Schedule(const std::string& json) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void CancelObsolete() override;
  void Restore() override;
  std::string List() const override;
  std::string LaunchIntent() const override { return launchIntent; }

  bool available = true;
  std::string launchIntent;
};

}  // namespace Platform
