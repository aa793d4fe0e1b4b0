#pragma once
// A widget's event (a button's onClick, a toggle's onValueChanged): listeners are delegates
// bound to owners, called in the order they were added; a listener whose owner died is
// skipped and dropped. Listeners added or removed while the event runs take effect from
// the next Invoke.
#include <algorithm>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = Delegate<Args...>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  template <class Owner, class... P>
  void AddListener(Owner* owner, void (Owner::*method)(P...)) {
    AddListener(Listener::Bind(owner, method));
  }
  // A lambda owned by `owner` (null: owned by nobody).
  template <class Owner, class F>
  void AddLambda(Owner* owner, F&& f) {
    AddListener(Listener::Lambda(owner, std::forward<F>(f)));
  }
  void RemoveListener(const Listener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  }
  template <class Owner, class... P>
  void RemoveListener(Owner* owner, void (Owner::*method)(P...)) {
    RemoveListener(Listener::Bind(owner, method));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(const Args&... args) {
    auto snapshot = listeners_;
    for (const auto& l : snapshot) l(args...);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.Alive(); }),
                     listeners_.end());
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
