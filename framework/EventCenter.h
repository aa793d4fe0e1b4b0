#pragma once
// Process-wide publish and subscribe keyed by enum values. Each key has one listener chain
// whose signature (0 to 5 argument types) is fixed by its first listener; adding, removing
// or broadcasting with another signature raises. Listeners are delegates bound to an
// owner: a listener whose owner died is skipped, even inside a broadcast that already
// took its snapshot, and dropped from its chain.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "framework/EnumNames.h"

namespace KorvoSDK {

// Raised on a signature mismatch; the message is the event center's own text.
class EventCenterError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

template <class T>
std::string ArgTypeName() {
  if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, engine::Vector3>) return "Vector3";
  else if constexpr (std::is_pointer_v<T>) return engine::ShortTypeName(typeid(std::remove_pointer_t<T>));
  else return engine::ShortTypeName(typeid(T));
}

template <class... Args>
struct Signature {
  static std::type_index Id() { return typeid(Signature); }
  static std::string Text() {
    std::string text = "Callback";
    if constexpr (sizeof...(Args) > 0) {
      text += "<";
      bool first = true;
      ((text += (first ? "" : ", ") + ArgTypeName<Args>(), first = false), ...);
      text += ">";
    }
    return text;
  }
};

// String literals travel as strings, like the handlers that receive them.
template <class A>
using EventArg =
    std::conditional_t<std::is_convertible_v<A, const char*> && !std::is_same_v<std::decay_t<A>, std::nullptr_t>,
                       std::string, std::decay_t<A>>;

struct ListenerBase {
  virtual ~ListenerBase() = default;
  virtual bool Alive() const = 0;
  virtual bool Same(const ListenerBase& other) const = 0;
};

template <class... Args>
struct Listener final : ListenerBase {
  explicit Listener(engine::Delegate<Args...> d) : delegate(std::move(d)) {}
  bool Alive() const override { return delegate.Alive(); }
  bool Same(const ListenerBase& other) const override {
    auto* o = dynamic_cast<const Listener*>(&other);
    return o && o->delegate == delegate;
  }
  engine::Delegate<Args...> delegate;
};

struct EventKey {
  std::type_index type;
  std::int64_t value;
  bool operator<(const EventKey& o) const { return type != o.type ? type < o.type : value < o.value; }
};

struct Chain {
  std::type_index signature = typeid(void);
  std::string signatureText;
  std::vector<std::shared_ptr<ListenerBase>> entries;
};

}  // namespace detail

class EventCenter {
 public:
  // --- add ------------------------------------------------------------------------------
  template <class E, class Owner, class... P>
  static void AddListener(E key, Owner* owner, void (Owner::*handler)(P...)) {
    AddListener(key, engine::Delegate<std::decay_t<P>...>::Bind(owner, handler));
  }
  template <class E, class... Args>
  static void AddListener(E key, engine::Delegate<Args...> listener) {
    using Sig = detail::Signature<Args...>;
    Add(MakeKey(key), KeyName(key), Sig::Id(), Sig::Text(),
        std::make_shared<detail::Listener<Args...>>(std::move(listener)));
  }

  // --- remove ---------------------------------------------------------------------------
  template <class E, class Owner, class... P>
  static void RemoveListener(E key, Owner* owner, void (Owner::*handler)(P...)) {
    RemoveListener(key, engine::Delegate<std::decay_t<P>...>::Bind(owner, handler));
  }
  template <class E, class... Args>
  static void RemoveListener(E key, engine::Delegate<Args...> listener) {
    using Sig = detail::Signature<Args...>;
    detail::Listener<Args...> probe(std::move(listener));
    Remove(MakeKey(key), KeyName(key), Sig::Id(), Sig::Text(), probe);
  }

  // --- broadcast ------------------------------------------------------------------------
  template <class E, class... A>
  static void Broadcast(E key, A&&... args) {
    BroadcastTyped<E, detail::EventArg<A>...>(key, detail::EventArg<A>(std::forward<A>(args))...);
  }

  // --- inspection (tests and tools) -----------------------------------------------------
  template <class E>
  static bool HasKey(E key) {
    return Table().count(MakeKey(key)) != 0;
  }
  template <class E>
  static int ListenerCount(E key) {
    auto it = Table().find(MakeKey(key));
    if (it == Table().end()) return 0;
    int live = 0;
    for (auto& l : it->second.entries) live += l->Alive() ? 1 : 0;
    return live;
  }
  // Empties the table. The game never does; test harnesses do between cases.
  static void Clear() { Table().clear(); }

 private:
  template <class E>
  static detail::EventKey MakeKey(E key) {
    static_assert(std::is_enum_v<E>, "event keys are enum values");
    return {typeid(E), static_cast<std::int64_t>(key)};
  }

  template <class E, class... Args>
  static void BroadcastTyped(E key, const Args&... args) {
    using Sig = detail::Signature<Args...>;
    auto snapshot = Snapshot(MakeKey(key), KeyName(key), Sig::Id());
    for (auto& entry : snapshot) {
      // Alive is checked per call: an earlier listener may have destroyed this one's owner.
      auto& typed = static_cast<detail::Listener<Args...>&>(*entry);
      typed.delegate(args...);
    }
  }

  static std::map<detail::EventKey, detail::Chain>& Table();
  static void Add(const detail::EventKey& key, const std::string& name, std::type_index sig, const std::string& sigText,
                  std::shared_ptr<detail::ListenerBase> listener);
  static void Remove(const detail::EventKey& key, const std::string& name, std::type_index sig,
                     const std::string& sigText, const detail::ListenerBase& probe);
  // The chain as it stands, checked against the broadcast's signature; empty when absent.
  static std::vector<std::shared_ptr<detail::ListenerBase>> Snapshot(const detail::EventKey& key,
                                                                     const std::string& name, std::type_index sig);
};

}  // namespace KorvoSDK
