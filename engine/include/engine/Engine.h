#pragma once
// The engine instance: owns the scene, the clocks, input, the main-thread queue, the
// routines and the engine systems, and runs one frame per Step. One Engine runs at a time;
// the static facades (Time, Input, MainThread, Destroy, FindObjectOfType) reach it.
//
// Frame order (docs/engine.md): main-thread queue, input, fixed steps, Start, Update,
// routines, late systems (tweens, animators), LateUpdate, end of frame (delayed destroys,
// freeing destroyed objects).
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/DataFolderLock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/NativeDevice.h"
#include "engine/Routine.h"

namespace engine {

class Scene;
class RoutineRunner;
class NativeSide;

// Engine-side services that run at fixed points of the frame (UI events, physics, tweens).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnPostUpdate() {}  // after Update and routines, before LateUpdate
  virtual void OnEndOfFrame() {}
  // After the components heard of it, so that what they store on focus loss or quit is
  // included by the systems that write to storage (preferences).
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuit() {}
  // At the end of a frame in which objects were destroyed, before their memory is freed:
  // drop every pointer to an object that IsDestroyed().
  virtual void OnForgetDestroyed() {}
};

struct EngineOptions {
  std::filesystem::path dataDir;             // persistent data; created when missing
  std::filesystem::path resourcesDir;        // built-in resources
  std::filesystem::path streamingAssetsDir;  // streaming assets (asset bundles)
  ScreenSize screen;
  bool audioDevice = false;  // play sounds on a sound device instead of recording them
  // Hold the data folder's lock (DataFolderLock) for the engine's life: the app does, so a
  // second game on the folder stops at start; tests run engines one after another freely.
  bool exclusiveDataFolder = false;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }
  static Engine& Get() {
    if (!current_) ThrowNoEngine();
    return *current_;
  }

  const EngineOptions& options() const { return options_; }
  // The data folder could be created and written at start (when not, that was logged once
  // and nothing of this session reaches storage).
  bool dataFolderWritable() const { return dataFolderWritable_; }
  // Save files whose last write of this session failed (what the session would lose).
  const std::set<std::filesystem::path>& unsavedFiles() const { return unsavedFiles_; }
  void RecordSaveWrite(const std::filesystem::path& file, bool written);
  // A window that was resized changes the screen the canvases fit to.
  void SetScreenSize(ScreenSize size) { options_.screen = size; }

  // --- start-up -------------------------------------------------------------------------
  // Hooks that run once, in order, before the first scene loads (SDK start-up goes here).
  void AddStartupHook(std::function<void()> hook);
  // Runs the start-up hooks, then loads the first scene. A hook that throws, or a first
  // scene that cannot load, is a fatal error (below); Boot itself does not throw.
  void Boot(const std::string& firstScene);
  Scene& scene() { return *scene_; }

  // --- frames ---------------------------------------------------------------------------
  // One frame with `realDelta` seconds of real time since the previous one.
  void Step(double realDelta);
  // Frames of 1/targetFrameRate until `seconds` of real time passed (manual clock).
  void RunFor(double seconds);
  void RunFrames(int frames);

  // --- focus and quit -------------------------------------------------------------------
  // The app starts focused and, as on the phone, reports "focus gained" once at the end of
  // its first frame (unless focus changed before then).
  void SetFocus(bool focused);
  bool focused() const { return focused_; }
  // Quitting goes through focus loss first, so whatever saves on focus loss saves.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // True while the engine tears its scene down (its destructor).
  bool shuttingDown() const { return shuttingDown_; }

  // --- a fatal error ----------------------------------------------------------------------
  // What keeps the game from going on: a required asset that cannot load, a start-up step
  // or the first scene that failed. Every report is logged at error level ("fatal: ...");
  // the first is kept here for the screen to show (the renderer draws it over everything
  // while a window is open) and makes the app exit non-zero. Frames go on running.
  void ReportFatalError(const std::string& message);
  const std::string& fatalError() const { return fatalError_; }

  // --- objects --------------------------------------------------------------------------
  void Destroy(Object* object);
  void Destroy(Object* object, float delaySeconds);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = ComponentCast<T>(c); t && Findable(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = ComponentCast<T>(c); t && Findable(c)) out.push_back(t);
    return out;
  }

  // --- systems --------------------------------------------------------------------------
  // The engine's system of type T, made on first ask; found again by a per-type slot.
  template <class T>
  T& System() {
    static const std::size_t slot = NewSystemSlot();
    if (slot < systemSlots_.size() && systemSlots_[slot]) return *static_cast<T*>(systemSlots_[slot]);
    T* found = nullptr;
    for (auto& s : systems_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    if (!found) {
      auto owned = std::make_unique<T>();
      found = owned.get();
      systems_.push_back(std::move(owned));
    }
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = found;
    return *found;
  }

  InputState& input() { return input_; }
  DeviceFacts& device() { return device_; }
  // The phone's native part (engine/NativeBridge.h); safe from any thread.
  NativeSide& native() { return *native_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  RoutineRunner& routines() { return *routines_; }
  std::size_t RoutineCount() const;

  // --- clocks ---------------------------------------------------------------------------
  // Inside the fixed steps (FixedUpdate, physics callbacks) a frame is one fixed step.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float time() const { return static_cast<float>(time_); }
  double realtimeSinceStartup() const { return realtime_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  std::int64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // Runs `fn`, logging (not propagating) an exception: one failing callback must not stop
  // the frame. Answers false when it threw.
  template <class F>
  static bool Guard(const char* where, F&& fn) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      LogGuarded(where, e.what());
    } catch (...) {
      LogGuarded(where, "unknown exception");
    }
    return false;
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class ComponentLifecycle;
  friend class Scene;

  static void LogGuarded(const char* where, const char* what);
  [[noreturn]] static void ThrowNoEngine();
  static inline Engine* current_ = nullptr;
  bool Findable(const Component* c) const;
  void RegisterComponent(Component* c);
  void AdoptRoot(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  void Bury(std::unique_ptr<GameObject> object) { graveyard_.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Component> component) { componentGraveyard_.push_back(std::move(component)); }
  void DestroyGameObject(GameObject* go);
  void DestroyComponent(Component* c);
  void RunStart();
  void EndOfFrame();
  void ReportFocus(bool focused);
  void DestroyAll();

  template <class F>
  void ForEachLive(F&& f);

  EngineOptions options_;
  std::vector<std::function<void()>> startupHooks_;
  bool booted_ = false;
  std::unique_ptr<Scene> scene_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  // Creation order; destroyed ones compacted at frame end (before they are freed).
  std::vector<Component*> components_;
  std::vector<Component*> behaviours_;  // those that take frame callbacks (not transforms)
  std::vector<Component*> unstarted_;   // behaviours whose Start has not run yet
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  struct DelayedDestroy {
    ObjectId target;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool needsCompact_ = false;

  static std::size_t NewSystemSlot();
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<void*> systemSlots_;  // by System<T>'s slot: the system as a T*
  std::unique_ptr<RoutineRunner> routines_;
  InputState input_;
  DeviceFacts device_;
  std::unique_ptr<NativeSide> native_;
  MainThreadQueue mainThread_;

  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, realtime_ = 0, fixedAccumulator_ = 0;
  std::int64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
  bool focused_ = true;
  bool focusReported_ = false;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
  std::string fatalError_;
  bool dataFolderWritable_ = false;
  DataFolderLock dataFolderLock_;
  std::set<std::filesystem::path> unsavedFiles_;
};

// Facades over the running engine, in the style the game code expects.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
template <class T>
T* FindObjectOfType() {
  return Engine::Current() ? Engine::Current()->FindObjectOfType<T>() : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return Engine::Current() ? Engine::Current()->FindObjectsOfType<T>() : std::vector<T*>{};
}

}  // namespace engine
