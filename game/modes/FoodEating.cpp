#include "game/modes/FoodEating.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Tools.h"
#include "game/modes/FoodType.h"
#include "game/progression/GameEvent.h"

void FoodEating::Vibrate() { KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().DoVibrator(FoodType::kVibrateMs); }

void FoodEating::FollowPointer(engine::Transform* dragged, engine::Vector2 screen) {
  if (!dragged) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(dragged->parent());
  engine::Vector2 local;
  if (!parent || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, local)) return;
  dragged->SetLocalPosition({local.x, local.y + kDragLift, 0});
}

bool FoodEating::IsNearMouth(const engine::Collider2D& other) {
  return other.gameObject() && other.gameObject()->layer() == FoodType::kNearMouthLayer;
}

bool FoodEating::IsMouth(const engine::Collider2D& other) {
  return other.gameObject() && other.gameObject()->layer() == FoodType::kMouthLayer;
}

void FoodEating::ShowPicture(engine::Image* image, const std::string& path, bool nativeSize) {
  if (!image) return;
  auto* sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(path);
  if (!sprite) return;
  image->sprite = sprite;
  if (nativeSize) image->SetNativeSize();
}

void FoodEating::OpenMouth() { SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("open_mouth"), true); }

void FoodEating::HoldEnter(const engine::Collider2D& other, float& stayTimer) {
  if (IsNearMouth(other)) OpenMouth();
  else if (IsMouth(other)) stayTimer = 0;
}

bool FoodEating::HoldStay(const engine::Collider2D& other, float& stayTimer) {
  if (!IsMouth(other)) return false;
  stayTimer += engine::Time::deltaTime();
  if (stayTimer <= kBiteHold) return false;
  stayTimer = 0;
  return true;
}
