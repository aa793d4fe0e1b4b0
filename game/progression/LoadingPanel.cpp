#include "game/progression/LoadingPanel.h"

#include "framework/audio/AudioManager.h"

void LoadingPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasUI;
}

void LoadingPanel::Inited() {
  KorvoSDK::PanelBase::Inited();
  // Once per loading screen: showing an open one again does not restart the music.
  KorvoSDK::AudioManager::Instance().PlayMusic(KorvoSDK::AudioName::BGM);
}
