// The cup's pearl bodies, its mouth collider and trigger contacts, and its skeletal tap
// and falling tea.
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

void Cup::PlayFaucet(const std::string& animation, bool loop) { Play(faucetAnim, animation, loop); }
void Cup::PlayWater(const std::string& animation, bool loop) { Play(waterAnim, animation, loop); }

void Cup::Play(const engine::Handle<engine::Skeleton>& skeleton, const std::string& animation, bool loop) {
  auto* skel = skeleton.Get();
  if (!skel) return;
  // A skeleton drops its listeners when it first wakes, which is when the tap comes down:
  // listen afresh at every play, once.
  skel->onAnimationComplete.RemoveListener(this, &Cup::OnSkeletonComplete);
  skel->onAnimationComplete.AddListener(this, &Cup::OnSkeletonComplete);
  skel->SetAnimation(0, animation, loop);
}

void Cup::OnSkeletonComplete(engine::SkeletonTrackEntry entry) { OnPourAnimationComplete(entry.animationName); }

void Cup::SetWaterVisible(bool visible) {
  if (auto* water = waterAnim.Get()) water->gameObject()->SetActive(visible);
}
