/*
 * Shows a draggable choice entry and, when a press gets through to Choose, sends the item with the
 * pointer position.
 */
#include "game/making/ChooseBobaItem.h"

#include "engine/LocalizationManager.h"
#include "framework/StringUtility.h"
#include "game/progression/GameEvent.h"

void ChooseBobaItem::Init(StepRow shown) {
  // Read before `shown` is moved from.
  int level = shown->dayunlock;
  std::string text = engine::LocalizationManager::Instance().GetTranslation(kUnlockTerm);
  ShowRow(std::move(shown), KorvoSDK::StringUtility::Format(text, level));
}

void ChooseBobaItem::OnPointerDown(engine::PointerEventData& e) {
  // Stored before Press, which may call Choose at once, and Choose reads it.
  pressPosition_ = e.position;
  Press();
}

void ChooseBobaItem::Choose() {
  SendGameEvent<GameEvent::OnBobaStartDrag>(row->id, engine::Vector3{pressPosition_.x, pressPosition_.y, 0});
}

void ChooseBobaItem::RegisterComponent() {
  Fields(engine::ComponentRegistry::Instance().Register<ChooseBobaItem>("ChooseBobaItem"));
}
