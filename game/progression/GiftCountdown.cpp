/*
 * Runs the gift button's wait: Start locks the button and swaps its label for the time, a
 * repeating timer drives Tick, and End undoes what Start changed on screen.
 */
#include "game/progression/GiftCountdown.h"

#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/MainPanel.h"
#include "game/progression/SceneLookup.h"

void GiftCountdown::Start(int seconds) {
  SceneLookup::Show(panel.giftRed.Get(), false);
  secondsLeft = seconds;
  SceneLookup::Show(panel.giftTimeTxt, true);
  ShowLabel(false);
  ShowTimeLeft();
  if (auto* button = panel.giftBtn.Get()) button->interactable = false;
  // A timer still running is killed first, or both would take seconds off the same secondsLeft.
  if (auto* running = timer.Get()) running->Kill();
  timer = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, seconds, 1, engine::Action::Lambda(&panel, [this] { Tick(); }),
      engine::Action::Lambda(&panel, [this] { End(); }));
}

void GiftCountdown::Tick() {
  // Start has already shown the full value, so with 300 seconds the first tick shows 299.
  --secondsLeft;
  ShowTimeLeft();
}

void GiftCountdown::End() {
  SceneLookup::Show(panel.giftTimeTxt, false);
  ShowLabel(true);
  if (auto* button = panel.giftBtn.Get()) button->interactable = true;
  SceneLookup::Show(panel.giftRed.Get(), true);
}

void GiftCountdown::ShowTimeLeft() {
  if (auto* text = panel.giftTimeTxt.Get()) text->SetText(KorvoSDK::Tools::ToTimeMinuteFormat(secondsLeft));
}

void GiftCountdown::ShowLabel(bool shown) {
  if (auto* button = panel.giftBtn.Get()) SceneLookup::SetActive(button->gameObject(), "label", shown);
}
