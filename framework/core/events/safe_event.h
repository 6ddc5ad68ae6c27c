#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/action.h"
#include "framework/core/diagnostics/catched_exception.h"

namespace Lumo {

/// An event that one bad listener cannot spoil: equal handlers are held once, and one that throws is logged and dropped
/// while the others still run. Handlers whose owner is destroyed drop out by themselves.
template <class... Args>
class SafeEvent {
 public:
  using Handler = Action<Args...>;

  SafeEvent() = default;
  explicit SafeEvent(Handler handler) { Add(std::move(handler)); }

  void Add(Handler handler) {
    std::erase_if(_entries, [](const Entry& entry) { return entry.handler.IsOrphaned(); });
    if (handler && std::ranges::find(_entries, handler, &Entry::handler) == _entries.end()) {
      _entries.push_back({++_lastSerial, std::move(handler)});
    }
  }

  void Remove(const Handler& handler) {
    std::erase_if(_entries, [&handler](const Entry& entry) { return entry.handler == handler; });
  }

  void Clear() { _entries.clear(); }

  /// Walks the live list, choosing the next handler before it calls one. So a handler added meanwhile is reached unless
  /// the last one added it, and one removed meanwhile is passed over unless it was that next one.
  void Invoke(Args... args) {
    for (std::optional<Entry> entry = After(0); entry;) {
      std::optional<Entry> next = After(entry->serial);
      if (!Call(entry->handler, args...)) Remove(entry->handler);
      entry = std::move(next);
    }
  }

  /// Handlers added meanwhile stay for the next time.
  void InvokeAndClear(Args... args) {
    for (const Entry& entry : std::exchange(_entries, {})) Call(entry.handler, args...);
  }

  std::vector<Handler> GetInvocationList() const {
    std::vector<Handler> handlers;
    for (const Entry& entry : _entries) {
      if (entry.IsAlive()) handlers.push_back(entry.handler);
    }
    return handlers;
  }
  std::vector<Handler> CopyToList() const { return GetInvocationList(); }

  int Count() const { return static_cast<int>(std::ranges::count_if(_entries, &Entry::IsAlive)); }
  explicit operator bool() const { return Count() > 0; }

 private:
  struct Entry {
    bool IsAlive() const { return !handler.IsOrphaned(); }

    std::uint64_t serial;
    Handler handler;
  };

  static bool Call(const Handler& handler, Args... args) {
    return Utils::Try("SafeEvent", [&] { handler(args...); });
  }

  std::optional<Entry> After(std::uint64_t serial) const {
    const auto found = std::ranges::upper_bound(_entries, serial, {}, &Entry::serial);
    return found == _entries.end() ? std::nullopt : std::optional(*found);
  }

  std::vector<Entry> _entries;
  std::uint64_t _lastSerial = 0;
};

}  // namespace Lumo
