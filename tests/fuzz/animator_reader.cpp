// Feeds arbitrary text to the animator controller reader; what it accepts drives an object
// whose children are named as its curves' paths: every state of every layer plays from a
// few points of its length over frames, its curves set their properties and its events
// look for handlers. Lengths, times and keys of any value must do that safely and briefly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace {

// The objects a curve path names, made under `root` ("bg/title" makes bg and its title).
void MakePath(engine::GameObject* root, std::string_view path) {
  engine::GameObject* at = root;
  while (!path.empty()) {
    auto cut = path.find('/');
    std::string name(path.substr(0, cut));
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    engine::GameObject* child = at->Find(name);
    at = child ? child : engine::GameObject::Create(name, at, true);
    if (!at->GetComponent<engine::Image>()) at->AddComponent<engine::Image>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  std::shared_ptr<const engine::AnimatorController> controller;
  try {
    controller = engine::AnimatorController::Parse(std::string(fuzzing::Text(data, size)), "fuzz.controller");
  } catch (const engine::AnimatorDataError&) {
    return 0;
  }
  auto* root = engine::GameObject::Create("animated", nullptr, true);
  root->AddComponent<engine::Image>();
  for (const auto& layer : controller->layers())
    for (const auto& state : layer.states)
      for (const auto& curve : state.curves) MakePath(root, curve.path);
  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetController(controller);
  engine->RunFrames(2);
  const int layers = static_cast<int>(controller->layers().size());
  for (int layer = 0; layer < layers; ++layer) {
    for (const auto& state : controller->layers()[static_cast<std::size_t>(layer)].states) {
      for (float from : {0.0f, 0.5f, 1.0f, engine::Animator::kKeepTime}) {
        animator->Play(state.name, layer, from);
        engine->Step(1.0 / 60.0);
        (void)animator->GetCurrentAnimatorStateInfo(layer);
      }
      engine->RunFor(1.5);
    }
  }
  return 0;
}
