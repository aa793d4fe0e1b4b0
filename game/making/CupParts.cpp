// The cup's pearl bodies, its mouth collider and trigger contacts, and its skeletal
// faucet and water.
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/making/Cup.h"

namespace {

constexpr float kStrawPush = 50;

void RemoveBody(engine::GameObject* go) {
  if (auto* body = go->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
}

}  // namespace

void Cup::OnStrawIn() {
  auto* pearls = bobaNode.Get();
  if (!pearls) return;
  for (auto& child : pearls->gameObject()->children()) {
    auto* body = child->IsDestroyed() ? nullptr : child->GetComponent<engine::Rigidbody2D>();
    if (!body) continue;
    // Each axis pushed left/down or not at all.
    float a = static_cast<float>(engine::Random::Range(-1, 1));
    float b = static_cast<float>(engine::Random::Range(-1, 1));
    body->AddForce({a * kStrawPush, b * kStrawPush});
  }
}

void Cup::CloseAllBox() {
  if (auto* pearls = bobaNode.Get())
    for (auto& child : pearls->gameObject()->children()) RemoveBody(child.get());
  if (auto* added = addNode.Get()) {
    auto* node = added->gameObject();
    for (int i = 1; i < node->ChildCount(); ++i) RemoveBody(node->GetChild(i));
  }
}

void Cup::CloseCollider() {
  if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
}

void Cup::OnTriggerEnter2D(engine::Collider2D& other) { OnMouthEnter(other.gameObject()->layer()); }
void Cup::OnTriggerStay2D(engine::Collider2D& other) { OnMouthStay(other.gameObject()->layer()); }
void Cup::OnTriggerExit2D(engine::Collider2D& other) { OnMouthExit(other.gameObject()->layer()); }

// The tap and the falling tea are layers of the cup's animator; the ends of their states
// come back as OnPourAnimationComplete events naming the state.
void Cup::PlayFaucet(const std::string& animation) {
  if (auto* anim = cupAnim.Get()) anim->Play(animation, -1, 0);
}

void Cup::PlayWater(const std::string& animation) {
  if (auto* anim = cupAnim.Get()) anim->Play(animation, -1, 0);
}

engine::GameObject* Cup::WaterStream() const {
  auto* faucet = addWaterNode.Get();
  return faucet ? faucet->Find("water") : nullptr;
}

void Cup::SetWaterVisible(bool visible) {
  if (auto* water = WaterStream()) water->SetActive(visible);
}
