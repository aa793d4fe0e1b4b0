/*
 * Fills the rating panel's texts, sizes its background and turns a tap on a star into a store
 * review or a plain close. Awake does the wiring and gives a star button its child position as
 * index; OnStarBtnClick then lights the stars and decides on the review. Nodes are looked up by
 * path, so one that the layout does not have is skipped without an error.
 */
#include "services/feedback/IosPraisePanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/config/SDKLocalData.h"
#include "services/native/NativeController.h"

namespace {
constexpr int kTitleTerm = 9320;
constexpr int kHintTerm = 9321;
constexpr int kNotNowTerm = 9322;

void SetTerm(engine::GameObject* from, const char* path, int term) {
  engine::GameObject* go = from->Find(path);
  if (auto* text = go ? go->GetComponent<engine::Text>() : nullptr)
    text->SetText(engine::LocalizationManager::Instance().GetTranslation(term));
}
}  // namespace

void IosPraisePanel::Awake() {
  engine::GameObject* bg = gameObject()->Find("Bg");
  // The height is 860 in landscape and 960 otherwise, a square screen included.
  if (bg && bg->rectTransform())
    bg->rectTransform()->SetSizeDelta({840, engine::Screen::width() > engine::Screen::height() ? 860.0f : 960.0f});
  SDKLocalData::SetIsPraised(true);
  SetTerm(gameObject(), "Bg/Title", kTitleTerm);
  SetTerm(gameObject(), "Bg/Hint", kHintTerm);
  SetTerm(gameObject(), "Bg/NotNow/Label", kNotNowTerm);
  if (engine::GameObject* stars = gameObject()->Find("Bg/StarNode")) {
    // The index is captured by value, so a button keeps its own; the order of the children must be
    // the order of the stars.
    for (int i = 0; i < stars->ChildCount(); ++i) {
      engine::GameObject* star = stars->GetChild(i);
      if (auto* button = star->GetComponent<engine::Button>())
        button->onClick.AddLambda(this, [this, i] { OnStarBtnClick(i); });
    }
  }
  if (engine::GameObject* notNow = gameObject()->Find("Bg/NotNow"))
    if (auto* button = notNow->GetComponent<engine::Button>())
      button->onClick.AddLambda(this, [this] { engine::Destroy(gameObject()); });
}

void IosPraisePanel::OnStarBtnClick(int index) {
  if (engine::GameObject* stars = gameObject()->Find("Bg/StarNode"))
    for (int i = 0; i <= index && i < stars->ChildCount(); ++i) {
      engine::GameObject* star = stars->GetChild(i);
      if (star->ChildCount() > 0) star->GetChild(0)->SetActive(true);
    }
  // Index 2 lights three stars and just closes; index 3 lights four and opens the review before
  // the panel goes.
  if (index >= kReviewFromStar) NativeController::OpenReview();
  engine::Destroy(gameObject());
}

void IosPraisePanel::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<IosPraisePanel>("IosPraisePanel");
}
