#pragma once
// The engine's door to the phone's native code. The game calls static methods of native
// classes by class name and instance methods of native objects (the running activity) by
// method name; the native side calls back into the game by object name and method name,
// delivered on the main thread. On this machine the native side is a stand-in that answers
// from the device facts (engine/NativeDevice.h) and records every call it receives.
//
// Calls are safe from any thread while the engine lives. A class or method the native side
// does not have, or an answer of another type than asked for, raises NativeCallError.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;
class GameObject;

using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

class NativeCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One call the native side received: "<class>" for static calls, "<class>#<field>" for
// calls on an object taken from a static field.
struct NativeCallRecord {
  std::string target;
  std::string method;
  std::vector<NativeValue> args;
};

// Names the native part of the app is built with.
struct PhoneNative {
  static constexpr const char* kBridgeClass = "com.quobel.game.QuobelNative";
  static constexpr const char* kActivityClass = "com.quobel.game.QuobelActivity";
  static constexpr const char* kCurrentActivityField = "currentActivity";
  // The scene object the native side addresses when it calls back.
  static constexpr const char* kCallbackObject = "NativeCallUnity";
  static constexpr const char* kInitAdsMethod = "InitAdsMethod";
  // The maker's native tools object (picture sharing: "shareImage").
  static constexpr const char* kToolsClass = "com.quobel.game.QuobelTools";
  // What the phone's system does for the app: "OpenURL", "SetClipboard", "GetClipboard",
  // "ScanFile", "HasUserAuthorizedPermission", "RequestUserPermission".
  static constexpr const char* kSystemClass = "android.app.System";
  // The app's identifier on the store.
  static constexpr const char* kApplicationIdentifier = "com.quobel.game";
};

namespace detail {
NativeValue NativeInvoke(const std::string& target, const std::string& method, std::vector<NativeValue> args);
void NativeCheckClass(const std::string& className);
void NativeCheckField(const std::string& className, const std::string& field);

template <class R>
R NativeResult(NativeValue value, const std::string& target, const std::string& method) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (auto* v = std::get_if<R>(&value)) return std::move(*v);
    throw NativeCallError("native method " + target + "." + method + " answered another type");
  }
}
}  // namespace detail

// An object of the native side, taken from a static field of a native class.
class NativeObject {
 public:
  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const {
    return detail::NativeResult<R>(detail::NativeInvoke(id_, method, {NativeValue(std::forward<A>(args))...}), id_,
                                   method);
  }
  const std::string& id() const { return id_; }

 private:
  friend class NativeClass;
  explicit NativeObject(std::string id) : id_(std::move(id)) {}
  std::string id_;
};

// A native class by its fully qualified name. Creating one checks that it exists.
class NativeClass {
 public:
  explicit NativeClass(std::string className) : name_(std::move(className)) { detail::NativeCheckClass(name_); }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    return detail::NativeResult<R>(detail::NativeInvoke(name_, method, {NativeValue(std::forward<A>(args))...}), name_,
                                   method);
  }
  NativeObject GetStatic(const std::string& field) const {
    detail::NativeCheckField(name_, field);
    return NativeObject(name_ + "#" + field);
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Methods native code may call on components by name: the engine has no reflection, so a
// component type registers each such method (next to its ComponentRegistry entry).
class NativeMessages {
 public:
  template <class T>
  static void Register(const std::string& method, void (T::*handler)()) {
    Add(method, [handler](Component& c) {
      auto* t = dynamic_cast<T*>(&c);
      if (t) (t->*handler)();
      return t != nullptr;
    });
  }
  // Runs `method` on the live, enabled components of `target` that registered it; answers
  // whether one did.
  static bool Deliver(GameObject& target, const std::string& method);

 private:
  using Handler = std::function<bool(Component&)>;
  static void Add(const std::string& method, Handler handler);
};

// The running engine's native side, as tests and the native code itself see it.
class NativeBridge {
 public:
  static std::vector<NativeCallRecord> Calls();
  static void ClearCalls();
  // Calls of one method, in order ("DoVibrator").
  static std::vector<NativeCallRecord> CallsOf(const std::string& method);

  // Native code calling into the game: runs `method` on the components of the active object
  // named `objectName`, in the next frame's main-thread drain. A missing object or method is
  // logged as a warning.
  static void CallUnity(const std::string& objectName, const std::string& method);
  // The native side allows the ads after having refused them: later answers of "CanInitAds"
  // are true and the game hears it through the call back object's InitAdsMethod.
  static void AllowAds();

  // What opens an address of "OpenURL" on this machine (the app sets the system browser when
  // it has a window): answers false and says why in `problem` when it could not. Without
  // one (headless runs, tests) an address is only recorded. Main thread.
  using UrlOpener = std::function<bool(const std::string& url, std::string& problem)>;
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
