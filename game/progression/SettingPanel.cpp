/*
 * Shows the game's settings in a window and hands each change to the object that keeps it. Inited
 * looks up the switches, shows the stored state and only then attaches the change handlers, so an
 * earlier listener cannot take the first display for a player's choice. Each handler writes the
 * new value first and then reports it to analytics. The language arrows step the language and
 * redraw its name.
 */
#include "game/progression/SettingPanel.h"

#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Tools.h"
#include "game/progression/CommonManager.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

namespace {

const char* OnOff(bool on) { return on ? "打开" : "关闭"; }

}  // namespace

void SettingPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  soundTog = SceneLookup::Get<engine::Toggle>(root, "bg/soundTog");
  musicTog = SceneLookup::Get<engine::Toggle>(root, "bg/musicTog");
  zhendongTog = SceneLookup::Get<engine::Toggle>(root, "bg/zhendongTog");
  // The saved state first, silently: opening the settings changes and reports nothing.
  ShowState();
  // A switch whose handle is empty is skipped, here and in ShowState, so the remaining ones still
  // work.
  if (auto* t = soundTog.Get()) t->onValueChanged.AddListener(this, &SettingPanel::OnSoundChanged);
  if (auto* t = musicTog.Get()) t->onValueChanged.AddListener(this, &SettingPanel::OnMusicChanged);
  if (auto* t = zhendongTog.Get()) t->onValueChanged.AddListener(this, &SettingPanel::OnVibrationChanged);
  SceneLookup::OnClick(root, "bg/privacyBtn", this, [this] { OnClickPrivacy(); });
  SceneLookup::OnClick(root, "bg/languageNode/leftBtn", this, [this] { OnClickLanguage(-1); });
  SceneLookup::OnClick(root, "bg/languageNode/rightBtn", this, [this] { OnClickLanguage(1); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseWindow(); });
  BindBackdrop();
  ShowLanguage();
}

void SettingPanel::ShowState() {
  auto& audio = KorvoSDK::AudioManager::Instance();
  // Any volume other than 0 reads as on, while the handlers write just 1 or 0. A category at 0.4
  // therefore shows as on, and switching it off and on again leaves it at 1.
  if (auto* t = soundTog.Get()) t->SetIsOnWithoutNotify(audio.GetCategoryVolume(kSound) != 0);
  if (auto* t = musicTog.Get()) t->SetIsOnWithoutNotify(audio.GetCategoryVolume(kMusic) != 0);
  if (auto* t = zhendongTog.Get()) t->SetIsOnWithoutNotify(GameMainManager::Instance().isZhendong);
}

void SettingPanel::ShowLanguage() {
  auto& common = CommonManager::Instance();
  // The cast turns a negative index into a huge one, so the single comparison below covers both
  // ends. With 3 names, index 2 shows the last one, while -1 and 3 leave the label as it is.
  const auto index = static_cast<std::size_t>(common.languageIndex);
  if (index < common.languageNameList.size())
    SceneLookup::SetText(Root(), "bg/languageNode/name", common.languageNameList[index]);
}

void SettingPanel::OnSoundChanged(bool on) {
  KorvoSDK::AudioManager::Instance().SetCategoryVolume(kSound, on ? 1.0f : 0.0f);
  AnalyticsController::SettingEvent("音效", OnOff(on));
}

void SettingPanel::OnMusicChanged(bool on) {
  KorvoSDK::AudioManager::Instance().SetCategoryVolume(kMusic, on ? 1.0f : 0.0f);
  AnalyticsController::SettingEvent("音乐", OnOff(on));
}

void SettingPanel::OnVibrationChanged(bool on) {
  GameMainManager::Instance().isZhendong = on;
  AnalyticsController::SettingEvent("震动", OnOff(on));
}

void SettingPanel::OnClickPrivacy() {
  // An empty address opens nothing, so the button then has no effect.
  const std::string address = GlobalValues::Text(kPrivacyRow, 1);
  if (!address.empty()) KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().OpenURL(address);
}

void SettingPanel::OnClickLanguage(int step) {
  CommonManager::Instance().ChangeLanguage(step);
  ShowLanguage();
}
