/*
 * Turns a food's contact with the streamer, or its drag, into an effect: an animation event, a
 * vibration, an analytics call or a new local position. The functions are static and keep no
 * state, so each food decides for itself when it may be dragged or bitten.
 */
#include "game/making/DeskEating.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameEvent.h"
#include "services/analytics/AnalyticsController.h"

bool DeskEating::IsNearMouth(const engine::Collider2D& other) {
  return other.gameObject() && other.gameObject()->layer() == kNearMouthLayer;
}

bool DeskEating::IsMouth(const engine::Collider2D& other) {
  return other.gameObject() && other.gameObject()->layer() == kMouthLayer;
}

void DeskEating::Vibrate() { KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().DoVibrator(kVibrateMs); }

void DeskEating::OpenMouth() { SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("open_mouth"), true); }

void DeskEating::BackToIdle() { SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("idle"), true); }

void DeskEating::DragEvent(int phase) { AnalyticsController::EatLiveEvent(phase, kModeName); }

void DeskEating::FollowPointer(engine::Transform* dragged, engine::Vector2 screen, float lift) {
  if (!dragged) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(dragged->parent());
  engine::Vector2 local;
  // A parent that is missing or has no rectangle leaves the food where it is, as does a pointer
  // that can't be projected.
  if (!parent || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, local)) return;
  dragged->SetLocalPosition({local.x, local.y + lift, 0});
}
