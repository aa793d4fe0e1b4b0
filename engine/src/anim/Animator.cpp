/*
 * Plays the states of an animator controller. AnimatorSystem calls Advance on each active animator
 * after the update; Advance moves a layer's time, writes the sampled curves to their targets and
 * then fires the events passed on the way. Event handlers can run arbitrary code, so generation_
 * marks a change of controller and serial a newly entered state, and the loops stop when either
 * shows that their data was replaced. Parsed controllers are shared between animators of the same
 * asset.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "AnimatorSystem.h"
#include "engine/Log.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationEventHandlers.h"

namespace engine {

// --- the system -----------------------------------------------------------------------

void AnimatorSystem::Add(Animator* animator) {
  // A second entry for the same animator would advance it twice in a frame.
  for (auto& h : animators_)
    if (h.Get() == animator) return;
  animators_.emplace_back(animator);
}

void AnimatorSystem::OnPostUpdate() {
  float dt = Engine::Get().deltaTime();
  // Animators enabled by an event of another animator start in the next frame.
  for (std::size_t i = 0, n = animators_.size(); i < n; ++i) {
    Animator* a = animators_[i].Get();
    if (a && a->isActiveAndEnabled()) a->Advance(dt);
  }
  // Disabled animators drop out here and come back through OnEnable.
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h || !h->isActiveAndEnabled(); });
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Load(const AnimatorData& data) {
  std::erase_if(parsed_, [](const auto& p) { return !p.first; });  // unloaded assets
  // The match is by asset identity, so animators using one asset share a single parsed controller.
  for (auto& [asset, controller] : parsed_)
    if (asset.Get() == &data) return controller;
  const auto& bytes = data.bytes();
  auto controller = AnimatorController::Parse(std::string(bytes.begin(), bytes.end()), data.name());
  parsed_.emplace_back(Handle<AnimatorData>(const_cast<AnimatorData*>(&data)), controller);
  return controller;
}

// --- the component --------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Tells a running Advance or FireEvents that the layers it was using are gone.
  ++generation_;
  layers_.clear();
  enteredDefaults_ = false;
  if (isActiveAndEnabled()) OnEnable();
}

// Layouts write the controller straight into the field, before the animator wakes.
void Animator::EnsureLayers() {
  std::size_t count = controller_ ? controller_->layers().size() : 0;
  // A differing count means the controller was set without SetController; all layers then start
  // empty.
  if (layers_.size() != count) {
    layers_.clear();
    layers_.resize(count);
  }
}

void Animator::OnEnable() {
  EnsureLayers();
  // The default states are entered once per controller, so disabling and enabling again goes on
  // from the state and time reached before.
  if (controller_ && !enteredDefaults_) {
    enteredDefaults_ = true;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      const AnimatorLayer& layer = controller_->layers()[i];
      // A layer without a default state stays empty, and Advance skips it until Play enters one.
      if (const AnimatorState* s = layer.Find(layer.defaultState)) Enter(static_cast<int>(i), *s, 0);
    }
  }
  AnimatorSystem::Get().Add(this);
}

void Animator::OnDisable() {}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  EnsureLayers();
  if (controller_) {
    int count = static_cast<int>(layers_.size());
    // A negative layer searches from 0 upwards and stops at the first layer that has the state;
    // otherwise only the given layer is tried.
    for (int i = layer < 0 ? 0 : layer; i < count && (layer < 0 || i == layer); ++i) {
      const AnimatorState* s = controller_->layers()[static_cast<std::size_t>(i)].Find(state);
      if (!s) continue;
      LayerState& current = layers_[static_cast<std::size_t>(i)];
      // With kKeepTime, asking for the state already playing leaves it running; any other state
      // starts from 0.
      if (normalizedTime == kKeepTime && current.state == s) return;
      Enter(i, *s, normalizedTime == kKeepTime ? 0 : normalizedTime);
      return;
    }
  }
  Log::Warning("Animator.Play: " + (gameObject() ? gameObject()->Path() : std::string()) + " has no state \"" + state +
               "\"");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layerCount()) return info;
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  if (!l.state) return info;
  info.name = l.state->name;
  info.length = l.state->length;
  info.loop = l.state->loop;
  // Goes on counting past 1: 5 seconds into a state of length 2 gives 2.5. A state without length
  // reports 1.
  info.normalizedTime = l.state->length > 0 ? static_cast<float>(l.time / l.state->length) : 1.0f;
  return info;
}

void Animator::Enter(int layer, const AnimatorState& state, float normalizedTime) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  l.state = &state;
  // Normalized time is a share of the length: 0.5 of a 4 second state starts at 2 seconds.
  // Negative values start at 0.
  l.time = std::max(0.0f, normalizedTime) * state.length;
  l.fresh = true;
  // Counts even when the same state is entered again, so a restart from a handler is noticed too.
  ++l.serial;
  l.targets.clear();
  // Targets are looked up once on entry and stay parallel to the curves by index. An empty path
  // means the animator's own object; a target that is not there is skipped in Sample.
  for (const AnimationCurve& c : state.curves)
    l.targets.emplace_back(c.path.empty() ? gameObject() : gameObject()->Find(c.path));
  if (isActiveAndEnabled()) AnimatorSystem::Get().Add(this);
}

void Animator::Sample(LayerState& l) {
  const AnimatorState& s = *l.state;
  float t = static_cast<float>(l.time);
  // Only the sampling time wraps, while l.time keeps growing: 5 seconds in a loop of length 2
  // samples at 1. A state that does not loop holds its end.
  if (s.loop && s.length > 0) t = static_cast<float>(std::fmod(l.time, static_cast<double>(s.length)));
  else t = std::min(t, s.length);
  for (std::size_t i = 0; i < s.curves.size(); ++i) {
    GameObject* target = l.targets[i].Get();
    const AnimatedProperties::Property* p = AnimatedProperties::Instance().Find(s.curves[i].property);
    if (!target || !p) continue;
    float values[4]{};
    s.curves[i].Sample(t, values);
    p->apply(*target, values);
  }
}

void Animator::FireEvents(int layer, double from, double to, bool inclusive) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  // A handler may swap the controller: keep this one (and its events) alive meanwhile.
  std::shared_ptr<const AnimatorController> keep = controller_;
  const AnimatorState* s = l.state;
  const std::uint64_t serial = l.serial, generation = generation_;
  double length = s->length;
  bool loops = s->loop && length > 0;
  // Each pass of the loop is a cycle. With length 2, moving from 1.5 to 4.5 covers cycles 0 to 2,
  // so an event at 0.5 falls at 0.5, 2.5 and 4.5, and the last two fire.
  long first = loops ? static_cast<long>(std::floor(from / length)) : 0;
  long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
  last = std::min(last, first + 1000);  // a tiny looping state must not stall the frame
  for (long cycle = first; cycle <= last; ++cycle) {
    for (const AnimationEvent& e : s->events) {
      double at = cycle * length + e.time;
      // An event exactly at the start was fired by the step before, so it counts only when the
      // state was just entered.
      if (at > to || at < from || (at == from && !inclusive)) continue;
      GameObject* go = gameObject();
      if (!go) return;
      if (!AnimationEventHandlers::Instance().Deliver(*go, e) &&
          AnimatorSystem::Get().FirstMissing(controller_->name(), e.functionName))
        Log::Warning("Animator: the event \"" + e.functionName + "\" of state \"" + s->name + "\" on " + go->Path() +
                     " has no handler");
      // A handler may destroy us, disable us or play another state.
      if (IsDestroyed() || !isActiveAndEnabled() || generation_ != generation || l.serial != serial) return;
    }
  }
}

void Animator::Advance(float dt) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerState& l = layers_[i];
    if (!l.state) continue;
    double from = l.time;
    bool inclusive = l.fresh;
    // The first step after entering adds no time, so the starting pose is shown and events at the
    // starting time still fire.
    if (!l.fresh) l.time += dt;
    l.fresh = false;
    Sample(l);
    std::uint64_t generation = generation_;
    FireEvents(static_cast<int>(i), from, l.time, inclusive);
    // Only a destroyed or disabled animator or a new controller ends the step; a handler that
    // merely plays another state lets the remaining layers advance.
    if (IsDestroyed() || !isActiveAndEnabled() || generation_ != generation) return;
  }
}

}  // namespace engine
