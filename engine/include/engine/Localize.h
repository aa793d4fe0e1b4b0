#pragma once
// A layout's fixed label in the player's language: the term of the localization sheet that
// the Text on the same object shows. It is applied when the label is enabled and again
// whenever the current language changes.
#include <string>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry;

class Localize : public Component {
 public:
  std::string term;

  // Shows the term's translation now.
  void OnLocalize();

  static void Register(ComponentRegistry& registry);

 protected:
  void OnEnable() override { OnLocalize(); }
  void LateUpdate() override;

 private:
  std::uint64_t shownVersion_ = 0;
};

}  // namespace engine
