#pragma once
// A widget's event (a button's onClick, a toggle's onValueChanged): listeners are delegates
// bound to owners, called in the order they were added; a listener whose owner died is
// skipped and dropped. Listeners added or removed while the event runs take effect from
// the next Invoke.
#include <algorithm>
#include <cstddef>
#include <deque>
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
    if (invoking_ > 0) {
      removals_.push_back(listener);
      return;
    }
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  }
  template <class Owner, class... P>
  void RemoveListener(Owner* owner, void (Owner::*method)(P...)) {
    RemoveListener(Listener::Bind(owner, method));
  }
  void RemoveAllListeners() {
    if (invoking_ > 0) {
      // Those added after this call stay.
      clearFirst_ = listeners_.size();
      removals_.clear();
      return;
    }
    listeners_.clear();
  }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls the listeners in place, copying none (an event fired every frame allocates
  // nothing): a deque keeps its elements where they are as listeners are added, and
  // removals wait until the outermost Invoke ends.
  void Invoke(const Args&... args) {
    struct Depth {
      UIEvent& event;
      explicit Depth(UIEvent& e) : event(e) { ++event.invoking_; }
      ~Depth() {
        if (--event.invoking_ == 0) event.Settle();
      }
    } depth(*this);
    for (std::size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i) listeners_[i](args...);
  }

 private:
  void Settle() {
    if (clearFirst_ > 0) {
      listeners_.erase(listeners_.begin(),
                       listeners_.begin() + static_cast<std::ptrdiff_t>(std::min(clearFirst_, listeners_.size())));
      clearFirst_ = 0;
    }
    for (const auto& r : removals_)
      listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), r), listeners_.end());
    removals_.clear();
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.Alive(); }),
                     listeners_.end());
  }

  std::deque<Listener> listeners_;
  // Asked for while the event runs.
  std::vector<Listener> removals_;
  std::size_t clearFirst_ = 0;
  int invoking_ = 0;
};

}  // namespace engine
