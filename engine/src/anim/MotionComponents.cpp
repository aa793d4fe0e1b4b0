/*
 * Ties the component and field names that data files use to the members of Animator,
 * ParticleSystem and Skeleton. A controller field goes through the codec below, which looks up the
 * path as an animator asset and asks AnimatorSystem for the parsed controller. The strings given
 * to Field are the keys in existing data, so renaming one leaves files with the old key unmatched.
 */
#include "MotionComponents.h"

#include <memory>

#include "AnimatorSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetTypes.h"

namespace engine {

// A controller field is written as the animator asset it comes from: {"asset": "Assets/....controller"}.
// Copies share the parsed data, which never changes.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
  static void Read(const nlohmann::json& v, std::shared_ptr<const AnimatorController>& out, LayoutContext& ctx,
                   const std::string& field) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    std::string path = layout_detail::AssetPath(v, field);
    // The cast also gives null for an asset of another type, so that case ends with a null
    // controller too.
    auto* data = dynamic_cast<AnimatorData*>(ctx.FindAsset(path, AssetType::Animator, field));
    if (!data) {
      out = nullptr;  // the missing asset has been reported
      return;
    }
    // Load may have to parse the asset, so bad animator data shows up here. It is passed on with
    // the field name, which tells the reader which entry in the data named the asset.
    try {
      out = AnimatorSystem::Get().Load(*data);
    } catch (const AnimatorDataError& e) {
      layout_detail::Fail(field, e.what());
    }
  }
  static void Copy(const std::shared_ptr<const AnimatorController>& from, std::shared_ptr<const AnimatorController>& to,
                   const ObjectRemap&) {
    // The object remap is not consulted: a copied component points at the same controller as its
    // source.
    to = from;
  }
};

void RegisterMotionComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator").Field("controller", &Animator::controller_);
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("rotation", &ParticleSystem::rotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("fadeFrom", &ParticleSystem::fadeFrom)
      .Field("color", &ParticleSystem::color)
      .Field("sprites", &ParticleSystem::sprites);
  Skeleton::Register(registry);
}

}  // namespace engine
