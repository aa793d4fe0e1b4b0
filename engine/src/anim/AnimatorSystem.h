#pragma once
// Advances the enabled animators after Update (after the tweens made before it) and
// remembers which missing event handlers it has already reported.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetTypes.h"

namespace engine {

class AnimatorSystem final : public EngineSystem {
 public:
  static AnimatorSystem& Get() { return Engine::Get().System<AnimatorSystem>(); }

  void Add(Animator* animator);
  void OnPostUpdate() override;
  // True the first time this controller's event names no handler.
  bool FirstMissing(const std::string& controller, const std::string& function) {
    return reportedMissing_.insert(controller + "\n" + function).second;
  }
  // The controller of an animator asset, parsed once while the asset lives.
  std::shared_ptr<const AnimatorController> Load(const AnimatorData& data);

 private:
  std::vector<Handle<Animator>> animators_;
  std::set<std::string> reportedMissing_;
  std::vector<std::pair<Handle<AnimatorData>, std::shared_ptr<const AnimatorController>>> parsed_;
};

}  // namespace engine
