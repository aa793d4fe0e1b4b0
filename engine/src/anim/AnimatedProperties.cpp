/*
 * A table from property names to setters, through which animation curves reach game objects. It is
 * filled with the basic properties on first use; curve data is checked against it when parsed, and
 * the animator looks setters up again when sampling.
 */
#include "engine/anim/AnimatedProperties.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

AnimatedProperties& AnimatedProperties::Instance() {
  static AnimatedProperties properties = [] {
    AnimatedProperties p;
    p.Register("position", 3, [](GameObject& g, const float* v) {
      g.transform()->SetLocalPosition({v[0], v[1], v[2]});
    });
    p.Register("anchoredPosition", 2, [](GameObject& g, const float* v) {
      // An object without a RectTransform ignores this property.
      if (RectTransform* r = g.rectTransform()) r->SetAnchoredPosition({v[0], v[1]});
    });
    p.Register("scale", 3, [](GameObject& g, const float* v) { g.transform()->SetLocalScale({v[0], v[1], v[2]}); });
    p.Register("rotation", 1, [](GameObject& g, const float* v) { g.transform()->SetLocalEulerZ(v[0]); });
    p.Register("active", 1, [](GameObject& g, const float* v) {
      // Curves blend between keys, so a value from 0 to 1 needs a threshold: 0.5 is still off, 0.6
      // is on.
      bool on = v[0] > 0.5f;
      if (g.activeSelf() != on) g.SetActive(on);
    });
    return p;
  }();
  return properties;
}

void AnimatedProperties::Register(const std::string& name, int components, Apply apply) {
  // A name registered again replaces the earlier setter. The count is held to 1 to 4 because
  // Animator::Sample passes a buffer of four floats.
  properties_.insert_or_assign(name,
                               Property{components < 1 ? 1 : (components > 4 ? 4 : components), std::move(apply)});
}

const AnimatedProperties::Property* AnimatedProperties::Find(const std::string& name) const {
  auto it = properties_.find(name);
  return it == properties_.end() ? nullptr : &it->second;
}

}  // namespace engine
