#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/action.h"

/// A list of listeners: `OnAddCoin.Add({this, &CoinUI::Refresh})`, and the same to `Remove`.
/// Listeners are called in order, as the list stood when the event was raised; destroyed ones are skipped. An exception
/// goes to whoever raised the event.
template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  /// A handler added twice is called twice.
  void Add(Handler handler) {
    if (!handler) return;
    List list = Living();
    list.push_back(std::move(handler));
    _handlers = std::make_shared<const List>(std::move(list));
  }

  /// Removes the last equal handler, if there is one.
  void Remove(const Handler& handler) {
    List list = Living();
    if (const auto found = std::find(list.rbegin(), list.rend(), handler); found != list.rend()) {
      list.erase(std::next(found).base());
    }
    _handlers = std::make_shared<const List>(std::move(list));
  }

  void Clear() { _handlers.reset(); }

  bool HasListeners() const {
    return _handlers && !std::all_of(_handlers->begin(), _handlers->end(), std::mem_fn(&Handler::IsOrphaned));
  }

  void operator()(Args... args) const {
    if (const auto snapshot = _handlers) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }

 private:
  using List = std::vector<Handler>;

  List Living() const {
    List list = _handlers ? *_handlers : List{};
    std::erase_if(list, std::mem_fn(&Handler::IsOrphaned));
    return list;
  }

  std::shared_ptr<const List> _handlers;
};
