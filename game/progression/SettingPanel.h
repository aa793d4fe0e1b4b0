#pragma once
// The settings: sound, music and vibration switches, the privacy-policy link and the
// language arrows. Its state lives elsewhere (the audio categories, the profile's vibration
// switch, the language), so it shows that state when it opens.
#include "engine/ui/Toggle.h"
#include "game/progression/PopupPanel.h"

class SettingPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/SettingPanel.prefab";
  static constexpr const char* kSound = "Sound";
  static constexpr const char* kMusic = "Music";
  // The `Globals` row holding the privacy-policy address.
  static constexpr const char* kPrivacyRow = "PrivacyPolicy";

  SettingPanel() : PopupPanel(kLayoutPath) {}

  engine::Handle<engine::Toggle> soundTog, musicTog, zhendongTog;

  void OnSoundChanged(bool on);
  void OnMusicChanged(bool on);
  void OnVibrationChanged(bool on);
  void OnClickPrivacy();
  void OnClickLanguage(int step);

 protected:
  void Inited() override;

 private:
  void ShowState();
  void ShowLanguage();
};
