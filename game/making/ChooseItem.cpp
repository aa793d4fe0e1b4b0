/*
 * Shows a choice entry that is picked by a click: the button leads through Press to Choose, which
 * sends the item's id and its list position.
 */
#include "game/making/ChooseItem.h"

#include "framework/StringUtility.h"
#include "game/progression/GameEvent.h"

void ChooseItem::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Action::Bind(this, &ChooseItem::OnMonoClick));
}

void ChooseItem::Init(StepRow shown, int position) {
  index = position;
  // Taken before the move below empties `shown`.
  int level = shown->dayunlock;
  ShowRow(std::move(shown), KorvoSDK::StringUtility::Format(kUnlockFormat, level));
}

void ChooseItem::OnMonoClick() { Press(); }

void ChooseItem::OnChoose(bool on) {
  // Toggles just the selection frame; no event is sent.
  if (auto* frame = chooseDi.Get()) frame->SetActive(on);
}

void ChooseItem::Choose() { SendGameEvent<GameEvent::OnCreateChooseItem>(row->id, index); }

void ChooseItem::RegisterComponent() {
  Fields(engine::ComponentRegistry::Instance().Register<ChooseItem>("ChooseItem")).Field("index", &ChooseItem::index);
}
