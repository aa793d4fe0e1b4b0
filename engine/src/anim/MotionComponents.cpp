#include "MotionComponents.h"

#include "AnimatorSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

namespace engine {

void RegisterMotionComponents(ComponentRegistry& registry) {
  // "controller" names a built-in resource holding the controller data ("Animators/JumpPanel").
  registry.Register<Animator>("Animator", [](Component& c, const nlohmann::json& f) {
    auto& animator = static_cast<Animator&>(c);
    for (auto& [key, value] : f.items()) {
      if (key == "controller") {
        try {
          animator.SetController(AnimatorSystem::Get().LoadBuiltin(value.get<std::string>()));
        } catch (const AnimatorDataError& e) {
          throw LayoutError(e.what());
        }
      } else {
        throw LayoutError("component \"Animator\" has no field \"" + key + "\"");
      }
    }
  });
  registry.Register<ParticleSystem>("ParticleSystem", [](Component& c, const nlohmann::json& f) {
    auto& particles = static_cast<ParticleSystem&>(c);
    for (auto& [key, value] : f.items()) {
      if (key == "playOnAwake") particles.playOnAwake = value.get<bool>();
      else throw LayoutError("component \"ParticleSystem\" has no field \"" + key + "\"");
    }
  });
}

}  // namespace engine
