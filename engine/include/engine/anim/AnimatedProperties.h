#pragma once
// The properties an animator curve may drive, by name. The engine knows "position"
// (local), "anchoredPosition", "scale", "rotation" (z, degrees) and "active" (on above
// 0.5); the UI registers "alpha" and the like for its widgets.
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

class AnimatedProperties {
 public:
  using Apply = std::function<void(GameObject& target, const float* values)>;
  struct Property {
    int components = 1;
    Apply apply;
  };

  static AnimatedProperties& Instance();
  void Register(const std::string& name, int components, Apply apply);
  const Property* Find(const std::string& name) const;

 private:
  std::map<std::string, Property> properties_;
};

}  // namespace engine
