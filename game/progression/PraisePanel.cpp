/*
 * Turns one tap into one rating and acts on it once. A star tap and the confirm button both end in
 * Submit, which picks the follow-up, reports the rating and closes the window. The close button
 * and the backdrop bypass Submit, so leaving that way reports nothing.
 */
#include "game/progression/PraisePanel.h"

#include <algorithm>

#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

void PraisePanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  // The order of the children is the rating: child 0 stands for one star, child 4 for five.
  if (engine::GameObject* stars = SceneLookup::Object(root, "bg/starNode"))
    for (int i = 0; i < stars->ChildCount(); ++i)
      SceneLookup::OnClick(stars->GetChild(i), "", this, [this, i] { OnClickStar(i); });
  SceneLookup::OnClick(root, "bg/okBtn", this, [this] { Submit(); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseWindow(); });
  BindBackdrop();
}

void PraisePanel::OnClickStar(int index) {
  if (submitted || IsClosing()) return;
  // Index 3 gives a rating of 4; a higher count already held is not lowered.
  starNum = std::max(starNum, index + 1);
  if (engine::GameObject* stars = SceneLookup::Object(Root(), "bg/starNode"))
    for (int i = 0; i <= index && i < stars->ChildCount(); ++i)
      if (stars->GetChild(i)->ChildCount() > 0) stars->GetChild(i)->GetChild(0)->SetActive(true);
  Submit();
}

void PraisePanel::Submit() {
  // One answer per prompt: a second tap while the window closes does nothing.
  if (submitted || IsClosing()) return;
  // Set before the calls below, so a tap arriving during them is ignored.
  submitted = true;
  if (starNum > 3) {
    KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().OpenAppStore();
  } else if (engine::GameObject* tips = engine::GameObject::FindGlobal(kFeedbackParent)) {
    // The form hangs under the tips canvas, not under this panel, so closing this window does not
    // remove it.
    SceneLookup::TryInstantiate(kFeedbackPath, tips->transform());
  }
  AnalyticsController::PraiseComplete();
  GameMainManager::Instance().OnPraise(starNum);
  CloseWindow();
}
