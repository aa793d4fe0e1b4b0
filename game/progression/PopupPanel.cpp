/*
 * Sets the closing flag before playing the close, so only the first call's state and duration
 * count.
 */
#include "game/progression/PopupPanel.h"

#include "game/progression/SceneLookup.h"

void PopupPanel::CloseWindow(const std::string& state, float seconds) {
  if (closing) return;
  closing = true;
  KorvoSDK::WindowClose::Play(this, state, seconds);
}

void PopupPanel::BindBackdrop() {
  SceneLookup::OnClick(Root(), "black", this, [this] { CloseWindow(); });
}
