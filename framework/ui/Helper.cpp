/*
 * Switches canvas groups and counts days since a saved date; SetNewDay stores the date that
 * IsNewDay reads.
 */
#include "framework/ui/Helper.h"

#include "engine/DateTime.h"
#include "engine/ui/Canvas.h"
#include "framework/save/EaseUse.h"

namespace KorvoSDK {

void Helper::SetActive(engine::CanvasGroup* group, bool show) {
  if (!group) return;
  group->blocksRaycasts = show;
  group->interactable = show;
  group->alpha = show ? 1.0f : 0.0f;
}

int Helper::IsNewDay(const std::string& key) {
  engine::DateTime now = engine::DateTime::Now();
  engine::DateTime saved = EaseUse::GetGlobleData<engine::DateTime>(key, now.AddDays(-1));
  // Fractions are dropped: saved 7 March 00:00, now 8 March 09:00 gives 1.
  auto days = static_cast<long long>((now - saved).TotalDays());
  return static_cast<int>(days < 0 ? -days : days);
}

void Helper::SetNewDay(const std::string& key) {
  // Midnight is saved so the count reaches 1 when the date changes, not 24 hours later.
  EaseUse::SetGlobleData<engine::DateTime>(key, engine::DateTime::Now().Date());
}

}  // namespace KorvoSDK
