#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game::data {

/// A list of handlers raised after a database change. Raising goes over a snapshot, so a handler
/// may unsubscribe while the event is raised; the same handler may be subscribed twice.
template <class... Args>
class ChangeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; the result removes it again through `Unsubscribe`.
  int Subscribe(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  /// Removes the handler of that subscription (nothing when it is gone already).
  void Unsubscribe(int token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == token) {
        handlers_.erase(it);
        return;
      }
    }
  }
  /// Calls every handler with the arguments; with none subscribed it does nothing.
  void Raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [token, handler] : snapshot) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

}  // namespace game::data
