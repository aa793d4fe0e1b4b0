/*
 * Moves one shared particle effect to the pointer on each press event. Init creates the effect and
 * subscribes to presses, OnMouseClickDown replays it, and OnRelease unsubscribes before giving up
 * the singleton.
 */
#include "framework/ui/ClickEffect.h"

#include "engine/Input.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"

namespace KorvoSDK {

ClickEffect& ClickEffect::Instance() { return SingleTon<ClickEffect>::Instance(); }

void ClickEffect::Init() {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kEffectLayerPath);
  // Without the effect layer the copy is created with no parent.
  engine::GameObject* copy = ResourceFramework::Loader::Instantiate(kEffectPath, layer ? layer->transform() : nullptr);
  copy->transform()->SetPosition(kOffScreen);
  effect = copy;
  EventCenter::AddListener(FrameEventType::OnMouseClickDown, this, &ClickEffect::OnMouseClickDown);
}

void ClickEffect::OnRelease() {
  // Must name the same event, object and method as the AddListener call in Init.
  EventCenter::RemoveListener(FrameEventType::OnMouseClickDown, this, &ClickEffect::OnMouseClickDown);
  // Last: this drops the instance, which may be the last owner of this object.
  SingleTon<ClickEffect>::SetInstance(nullptr);
}

void ClickEffect::SetActive(bool show) {
  if (auto* go = effect.Get()) go->SetActive(show);
}

void ClickEffect::OnMouseClickDown() {
  engine::GameObject* go = effect.Get();
  if (!go) return;
  engine::Vector3 world = engine::Camera::main().ScreenToWorldPoint(engine::Input::mousePosition());
  // Drops the depth from the conversion, keeping the effect at z 0 as in kOffScreen.
  world.z = 0;
  go->transform()->SetPosition(world);
  if (auto* particles = go->GetComponent<engine::ParticleSystem>()) {
    // Stopped first so that a press during a running effect starts it over.
    particles->Stop();
    particles->Play();
  }
}

}  // namespace KorvoSDK
