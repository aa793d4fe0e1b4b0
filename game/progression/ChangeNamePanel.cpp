/*
 * Fills the name window once its layout is ready, then saves what was typed when the confirm
 * button is clicked. The level gate stands twice, as a gray button in Inited and as a test in
 * OnClickOk, and both compare with kNameLevel.
 */
#include "game/progression/ChangeNamePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/SingleTon.h"
#include "framework/StringUtility.h"
#include "framework/ui/Tools.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void ChangeNamePanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  BindBackdrop();
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseWindow(); });
  auto* ok = SceneLookup::OnClick(root, "bg/okBtn", this, [this] { OnClickOk(); });
  const int level = GameMainManager::Instance().LiveLevel();
  // At level 4 the button goes gray and takes no clicks; at level 5 it keeps the layout's look.
  if (level < kNameLevel && ok) {
    ok->interactable = false;
    if (auto* image = ok->gameObject()->GetComponent<engine::Image>())
      image->material = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
  }
  SceneLookup::SetActive(root, "bg/tips", level < kNameLevel);
  SceneLookup::SetPicture(root, "bg/cat", DressLook::CatIconPath());
  // Shows the current name without raising the field's change event, since this is not the player
  // typing.
  if (auto* field = SceneLookup::Get<engine::InputField>(root, "bg/Image (1)/inputName"))
    field->SetTextWithoutNotify(GameMainManager::Instance().PlayerName());
}

void ChangeNamePanel::OnClickOk() {
  if (IsClosing() || GameMainManager::Instance().LiveLevel() < kNameLevel) return;
  auto* field = SceneLookup::Get<engine::InputField>(Root(), "bg/Image (1)/inputName");
  // A name of nothing but spaces or invisible characters would leave the streamer nameless:
  // treated as empty.
  if (!field || !KorvoSDK::StringUtility::HasVisibleCharacter(field->text())) return;
  GameMainManager::Instance().PlayerName(field->text());
  CloseWindow();
}
