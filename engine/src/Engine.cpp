/*
 * Runs the game loop and owns the scene's root objects, the systems and the lists of components.
 * Step advances the clocks, then takes input, fixed steps, Start, Update, routines and LateUpdate
 * in that order, and ends with EndOfFrame. Destruction has two stages: objects are marked and
 * detached at once and get their callbacks, but their memory sits in a graveyard until the frame
 * ends. This lets loops and callbacks further up the stack keep using raw pointers for the rest of
 * the frame.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "Lifecycle.h"
#include "RoutineRunner.h"
#include "debug/FatalErrorScreen.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "native/NativeSide.h"

namespace engine {

// `current_` is set last, so a constructor that throws leaves no engine registered.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)), scene_(std::make_unique<Scene>()), routines_(std::make_unique<RoutineRunner>()) {
  if (current_) throw std::logic_error("Engine: only one engine runs at a time");
  if (options_.dataDir.empty()) options_.dataDir = Paths::DefaultDataDir();
  if (options_.resourcesDir.empty()) options_.resourcesDir = Paths::ExecutableDir() / "resources";
  if (options_.streamingAssetsDir.empty()) options_.streamingAssetsDir = Paths::ExecutableDir() / "StreamingAssets";
  try {
    AtomicFile::CheckWritable(options_.dataDir);
    dataFolderWritable_ = true;
  } catch (const std::system_error& e) {
    // The one report of it: the save layer stays quiet about each file from here on.
    Log::Error("data folder " + options_.dataDir.string() + " cannot be written (" + e.what() +
               "): nothing will be saved this session");
  }
  // Before anything reads the folder: a second game would overwrite the first one's save.
  if (dataFolderWritable_ && options_.exclusiveDataFolder) dataFolderLock_ = DataFolderLock(options_.dataDir);
  if (dataFolderWritable_)
    if (int removed = AtomicFile::RemoveStaleTemps(options_.dataDir))
      Log::Info("data folder: removed " + std::to_string(removed) +
                " temporary file(s) an interrupted save left behind");
  device_ = NativeDevice::Load(options_.dataDir);
  native_ = std::make_unique<NativeSide>(device_, options_.dataDir, dataFolderWritable_);
  current_ = this;
}

// The order matters: OnDisable and OnDestroy run first, while routines, systems and `current_`
// still exist. The graveyards are emptied after the systems are gone, and only then does the
// engine stop being current.
Engine::~Engine() {
  shuttingDown_ = true;
  DestroyAll();
  routines_->Clear();
  systemSlots_.clear();
  systems_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  current_ = nullptr;
}

std::size_t Engine::NewSystemSlot() {
  // Shared by the whole process, so numbers keep rising and are not reused by a later engine.
  static std::size_t slots = 0;
  return slots++;
}

void Engine::ThrowNoEngine() { throw std::logic_error("Engine: no engine is running"); }

void Engine::LogGuarded(const char* where, const char* what) { Log::Exception(std::string(where) + ": " + what); }

// `components_` holds every registered component; only those that take frame callbacks join the
// list walked each frame and the queue waiting for Start.
void Engine::RegisterComponent(Component* c) {
  components_.push_back(c);
  if (!ComponentLifecycle::TakesFrameCallbacks(c)) return;
  behaviours_.push_back(c);
  unstarted_.push_back(c);
}

void Engine::AddStartupHook(std::function<void()> hook) { startupHooks_.push_back(std::move(hook)); }

// Startup hooks run on the first call only; a later call just loads its scene. A hook that throws
// is reported, and the remaining hooks and the scene load still go ahead.
void Engine::Boot(const std::string& firstScene) {
  if (!booted_) {
    booted_ = true;
    for (auto& hook : startupHooks_) {
      try {
        hook();
      } catch (const std::exception& e) {
        ReportFatalError(std::string("start-up failed: ") + e.what());
      }
    }
  }
  try {
    scene_->Load(firstScene);
  } catch (const std::exception& e) {
    ReportFatalError("the first scene \"" + firstScene + "\" cannot load: " + e.what());
  }
}

// Tracks files whose latest write failed: a later successful write of the same file takes it off
// the set.
void Engine::RecordSaveWrite(const std::filesystem::path& file, bool written) {
  if (written) unsavedFiles_.erase(file);
  else unsavedFiles_.insert(file);
}

void Engine::ReportFatalError(const std::string& message) {
  Log::Error("fatal: " + message);
  // The first message is the one kept and shown; later ones are only logged, as they often follow
  // from the first.
  if (!fatalError_.empty()) return;
  fatalError_ = message;
  Guard("fatal error screen", [&] { ShowFatalErrorScreen(message); });
}

std::size_t Engine::RoutineCount() const { return routines_->Count(); }

// The component's own enabled flag plays no part: a disabled component on an active object is
// still findable.
bool Engine::Findable(const Component* c) const {
  return !c->IsDestroyed() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

// Hands ownership to the caller without destroying anything. An object that has a parent is not in
// `roots_` and makes this throw.
std::unique_ptr<GameObject> Engine::DetachRoot(GameObject* root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == root) {
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  throw std::logic_error("Engine: \"" + root->name() + "\" is not a root");
}

template <class F>
void Engine::ForEachLive(F&& f) {
  // Components added during the walk are not visited: they have not started yet.
  std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index because a callback may add components and move the vector's storage. Destroyed
    // ones stay in the list until EndOfFrame, so positions do not shift during a walk.
    Component* c = behaviours_[i];
    if (!c->IsDestroyed()) f(c);
  }
}

// The loop reads the size again on each pass, which is how components added by a Start are reached
// in the same call.
void Engine::RunStart() {
  if (unstarted_.empty()) return;
  // Start may add components that are ready to start too; they start in this frame.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (!c->IsDestroyed()) ComponentLifecycle::Start(c);
  }
  // Those that cannot start yet (inactive, disabled) wait here.
  std::erase_if(unstarted_, [](Component* c) { return c->IsDestroyed() || ComponentLifecycle::Started(c); });
}

void Engine::Step(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++frameCount_;
  // Real time takes the whole delta, while game time is capped. After a 10 second stall
  // `realtime_` moves on by 10, but `unscaledDeltaTime_` is at most `kMaximumDeltaTime`, so
  // gameplay does not leap ahead.
  realtime_ += realDelta;
  unscaledDeltaTime_ = static_cast<float>(std::min(realDelta, static_cast<double>(kMaximumDeltaTime)));
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;

  mainThread_.Drain();

  input_.BeginFrame();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("input", [&] { systems_[i]->OnInput(); });

  // Leftover time carries over: a frame worth 2.5 fixed steps runs two and keeps half a step for
  // the next frame. With a time scale of 0 nothing is added, so no new fixed steps build up.
  fixedAccumulator_ += deltaTime_;
  while (fixedAccumulator_ >= kFixedDeltaTime) {
    fixedAccumulator_ -= kFixedDeltaTime;
    // Components added since the last pass must start before this step, because FixedUpdate skips
    // those not started.
    RunStart();
    inFixedStep_ = true;
    ForEachLive([](Component* c) { ComponentLifecycle::FixedUpdate(c); });
    for (std::size_t i = 0; i < systems_.size(); ++i)
      Guard("fixed step", [&] { systems_[i]->OnFixedStep(kFixedDeltaTime); });
    inFixedStep_ = false;
  }

  RunStart();
  ForEachLive([](Component* c) { ComponentLifecycle::Update(c); });
  // Routines resume after every Update and before any LateUpdate, so LateUpdate sees what both
  // have changed.
  routines_->Tick();
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("post-update", [&] { systems_[i]->OnPostUpdate(); });
  ForEachLive([](Component* c) { ComponentLifecycle::LateUpdate(c); });
  EndOfFrame();
  // The phone reports "focus gained" once, right after the first frame.
  if (!focusReported_) {
    focusReported_ = true;
    // SetFocus also sets `focusReported_`, so a focus change before or during the first frame
    // replaces this report instead of doubling it.
    if (focused_ && !quitRequested_) ReportFocus(true);
  }
}

void Engine::EndOfFrame() {
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("end of frame", [&] { systems_[i]->OnEndOfFrame(); });
  if (!delayedDestroys_.empty()) {
    std::vector<ObjectId> due;
    // The due targets are collected first and destroyed afterwards, since an OnDestroy may
    // schedule another delayed destroy and change this list. Ids are stored instead of pointers
    // because a target may already have been destroyed and freed by other means.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
      if (d.at > time_) return false;
      due.push_back(d.target);
      return true;
    });
    for (ObjectId id : due) Destroy(Object::Resolve(id));
  }
  if (needsCompact_) {
    // Systems drop their references while the destroyed objects still have memory; the lists are
    // compacted next and the memory goes last. This follows the delayed destroys so that their
    // targets are covered too.
    for (std::size_t i = 0; i < systems_.size(); ++i) Guard("end of frame", [&] { systems_[i]->OnForgetDestroyed(); });
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    std::erase_if(components_, dead);
    std::erase_if(behaviours_, dead);
    std::erase_if(unstarted_, dead);
    needsCompact_ = false;
  }
  // Freed last: everything that could still reach these objects this frame has returned.
  graveyard_.clear();
  componentGraveyard_.clear();
}

// Steps at the target frame rate and shortens the last step to end on time: at 60 frames per
// second, 0.04 seconds gives two full steps and one of about 0.0067. The small tolerance avoids an
// extra, nearly empty step caused by rounding.
void Engine::RunFor(double seconds) {
  double step = 1.0 / std::max(1, targetFrameRate_);
  double elapsed = 0;
  while (elapsed + 1e-9 < seconds && !quitRequested_) {
    double dt = std::min(step, seconds - elapsed);
    Step(dt);
    elapsed += dt;
  }
}

void Engine::RunFrames(int frames) {
  double step = 1.0 / std::max(1, targetFrameRate_);
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(step);
}

void Engine::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // Keeps Step from sending its own first-frame report after this one.
  focusReported_ = true;
  ReportFocus(focused);
}

void Engine::ReportFocus(bool focused) {
  ForEachLive([focused](Component* c) { ComponentLifecycle::Focus(c, focused); });
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("focus", [&] { systems_[i]->OnFocusChanged(focused); });
}

// Announces loss of focus first, if the engine still had it, and then the quit. Nothing is
// destroyed here; RunFor and RunFrames stop before their next step.
void Engine::Quit() {
  if (quitRequested_) return;
  SetFocus(false);
  quitRequested_ = true;
  ForEachLive([](Component* c) { ComponentLifecycle::Quit(c); });
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard("quit", [&] { systems_[i]->OnQuit(); });
}

void Engine::Destroy(Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObject(go);
  else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponent(c);
}

void Engine::Destroy(Object* object, float delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  if (delaySeconds <= 0) return Destroy(object);
  // The deadline is in game time, so it follows the time scale and stands still while that is 0. A
  // delay of 0.5 set at time 2 is carried out at the end of the first frame whose time reaches
  // 2.5.
  delayedDestroys_.push_back({object->Id(), time_ + delaySeconds});
}

namespace {
// Marks the game objects of the subtree and collects their components, parents before children.
// That is also the order in which their callbacks run.
void MarkTree(GameObject* go, std::vector<Component*>& order) {
  ComponentLifecycle::MarkDestroyed(go);
  for (auto& c : go->components()) {
    if (c->IsDestroyed()) continue;
    order.push_back(c.get());
  }
  for (auto& child : go->children()) MarkTree(child.get(), order);
}
}  // namespace

void Engine::DestroyGameObject(GameObject* go) {
  // Detach first: from now on nothing finds it, and its handles read as null.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = go->parent()) {
    auto& list = parent->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == go) {
        owned = std::move(*it);
        list.erase(it);
        break;
      }
  } else {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
      if (it->get() == go) {
        owned = std::move(*it);
        roots_.erase(it);
        break;
      }
  }
  std::vector<Component*> order;
  MarkTree(go, order);
  for (Component* c : order) ComponentLifecycle::MarkDestroyed(c);
  needsCompact_ = true;
  // Callbacks run after everything is marked: a dying component sees its whole subtree dead.
  for (Component* c : order) ComponentLifecycle::DestroyCallbacks(c);
  // Keeps the whole subtree in memory until EndOfFrame, since the caller may be one of the
  // components just destroyed.
  if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::DestroyComponent(Component* c) {
  GameObject* go = c->gameObject();
  // The Transform can go only together with its object, so a direct request is logged and refused
  // while the object is alive.
  if (go && c == go->transform() && !go->IsDestroyed()) {
    Log::Error("Destroying the Transform of \"" + go->name() + "\" is not allowed; destroy the GameObject");
    return;
  }
  ComponentLifecycle::MarkDestroyed(c);
  needsCompact_ = true;
  ComponentLifecycle::DestroyCallbacks(c);
  if (go) {
    // Searched only after the callbacks, which may have changed this list. The component moves to
    // its own graveyard, as its object lives on.
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
        break;
      }
  }
}

// Each pass takes the last root out of `roots_`, so the loop also picks up roots that callbacks
// create meanwhile. The lists are compacted here because no EndOfFrame follows during shutdown.
void Engine::DestroyAll() {
  while (!roots_.empty()) DestroyGameObject(roots_.back().get());
  auto dead = [](Component* c) { return c->IsDestroyed(); };
  std::erase_if(components_, dead);
  std::erase_if(behaviours_, dead);
  std::erase_if(unstarted_, dead);
}

// Does nothing when no engine is running, so it can be called during teardown.
void Destroy(Object* object) {
  if (auto* e = Engine::Current()) e->Destroy(object);
}
void Destroy(Object* object, float delaySeconds) {
  if (auto* e = Engine::Current()) e->Destroy(object, delaySeconds);
}

// ---- facades --------------------------------------------------------------------------

float Time::deltaTime() { return Engine::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
float Time::time() { return Engine::Get().time(); }
double Time::realtimeSinceStartup() { return Engine::Get().realtimeSinceStartup(); }
std::int64_t Time::frameCount() { return Engine::Get().frameCount(); }
int Time::targetFrameRate() { return Engine::Get().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Engine::Get().SetTargetFrameRate(fps); }

bool Input::GetMouseButtonDown(int b) { return Engine::Get().input().GetMouseButtonDown(b); }
bool Input::GetMouseButton(int b) { return Engine::Get().input().GetMouseButton(b); }
bool Input::GetMouseButtonUp(int b) { return Engine::Get().input().GetMouseButtonUp(b); }
Vector2 Input::mousePosition() { return Engine::Get().input().mousePosition(); }
int Input::touchCount() { return Engine::Get().input().touchCount(); }
bool Input::multiTouchEnabled() { return Engine::Get().input().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool on) { Engine::Get().input().SetMultiTouchEnabled(on); }

int Screen::width() { return Engine::Get().options().screen.width; }
int Screen::height() { return Engine::Get().options().screen.height; }

// Step drains the queue near the start of a frame, before input is handled. Without a running
// engine the function is dropped.
void MainThread::Post(std::function<void()> fn) {
  // The engine pointer is only read; the queue itself is locked.
  if (auto* e = Engine::Current()) e->mainThread().Post(std::move(fn));
}

DeviceFacts& NativeDevice::Facts() { return Engine::Get().device(); }

}  // namespace engine
