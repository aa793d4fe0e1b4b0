#pragma once
// Plays the states of an animator controller on its object: each layer has one current
// state whose curves drive properties of the object and its children and whose events go
// to handlers on the object's components (AnimationEventHandlers). Animators advance on
// game time in the post-update phase; a disabled animator (or one on an inactive object)
// holds still. On first enabling, each layer enters its default state. Layouts give the
// controller as an animator asset: "controller": {"asset": "Assets/....controller"}.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // "" when the layer plays nothing
  float length = 0;
  bool loop = false;
  float normalizedTime = 0;  // 1 at the end of a single play; keeps growing while looping
  bool IsName(const std::string& state) const { return name == state; }
};

class ComponentRegistry;
void RegisterMotionComponents(ComponentRegistry& registry);

class Animator : public Component {
 public:
  // Play's default: restart a state unless it is the one playing (then keep its time).
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Plays `state` on `layer` (-1: the first layer that has it) from `normalizedTime`.
  // An unknown state is logged and ignored.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  friend void RegisterMotionComponents(ComponentRegistry& registry);
  struct LayerState {
    const AnimatorState* state = nullptr;
    double time = 0;
    bool fresh = false;                       // entered since the last advance: sample and fire at its start time
    std::vector<Handle<GameObject>> targets;  // per curve
    std::uint64_t serial = 0;
  };
  void EnsureLayers();
  void Enter(int layer, const AnimatorState& state, float normalizedTime);
  void Advance(float dt);
  void Sample(LayerState& layer);
  void FireEvents(int layer, double from, double to, bool inclusive);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  bool enteredDefaults_ = false;
  std::uint64_t generation_ = 0;  // bumped when the controller changes
};

}  // namespace engine
