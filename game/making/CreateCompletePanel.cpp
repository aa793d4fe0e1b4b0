/*
 * Shows the food just made and then sends the player onward. OnShow puts a copy of the food, or
 * for the burger a separate show prefab, under cupNode, while a delayed call set up in Inited
 * leads to Decide, which either reveals the start button or opens NextFoodPanel. The button
 * handlers all go through Leave, which blocks further taps and gives ShowJumpPanel an action that
 * closes this panel and moves on. The made foods are read from GameMainManager, so a workshop has
 * to store its result there before this panel opens.
 */
#include "game/making/CreateCompletePanel.h"

#include <any>

#include "engine/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr int kLiveTypePizza = 0;
constexpr int kLiveTypeSkewer = 1;
constexpr int kLiveTypeHamburger = 2;

// A missing root, node or Button component gives an empty handle, and Inited binds no listener to
// an empty handle, so a layout may leave buttons out.
engine::Handle<engine::Button> ButtonAt(engine::Transform* root, const char* path) {
  engine::GameObject* node = root ? root->gameObject()->Find(path) : nullptr;
  return node ? node->GetComponent<engine::Button>() : nullptr;
}

// The stream's second food, by its live type, is already made.
bool SecondFoodMade(const GameMainManager& profile) {
  // Pizza and skewer count as made when the profile holds their node, the burger when its flag is
  // set. An unlisted live type counts as not made.
  switch (profile.GetLiveType()) {
    case kLiveTypePizza: return static_cast<bool>(profile.createPizzaNode);
    case kLiveTypeSkewer: return static_cast<bool>(profile.createTHLNode);
    case kLiveTypeHamburger: return profile.createHam;
    default: return false;
  }
}

}  // namespace

void CreateCompletePanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void CreateCompletePanel::Inited() {
  PanelBase::Inited();
  engine::Transform* root = panelTransform.Get();
  startBtn = ButtonAt(root, "bg/startBtn");
  createHamBtn = ButtonAt(root, "bg/createHamBtn");
  createPizzaBtn = ButtonAt(root, "bg/createPizzaBtn");
  createThlBtn = ButtonAt(root, "bg/createThlBtn");
  createTeaBtn = ButtonAt(root, "bg/createTeaBtn");
  if (auto* node = root ? root->gameObject()->Find("bg/cupNode") : nullptr) cupNode = node->transform();
  if (root) panelAnim = root->gameObject()->GetComponent<engine::Animator>();
  if (auto* b = startBtn.Get()) b->onClick.AddListener(this, &CreateCompletePanel::OnClickStart);
  if (auto* b = createHamBtn.Get()) b->onClick.AddListener(this, &CreateCompletePanel::OnClickHam);
  if (auto* b = createPizzaBtn.Get()) b->onClick.AddListener(this, &CreateCompletePanel::OnClickPizza);
  if (auto* b = createThlBtn.Get()) b->onClick.AddListener(this, &CreateCompletePanel::OnClickThl);
  if (auto* b = createTeaBtn.Get()) b->onClick.AddListener(this, &CreateCompletePanel::OnClickTea);
  decision_ = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, 1, kDecisionSeconds, {}, engine::Action::Bind(this, &CreateCompletePanel::Decide));
}

void CreateCompletePanel::OnDestroy() {
  // A screen closed early decides nothing.
  if (auto* tween = decision_.Get()) tween->Kill();
}

void CreateCompletePanel::OnShow(const KorvoSDK::PanelArgs& args) {
  GameMainManager& profile = GameMainManager::Instance();
  if (args.size() != 1) {
    ShowCopyOf(profile.createCupNode.Get());
  } else {
    // 1 the burger, 2 the pizza; any other argument is the skewer.
    const int* kind = std::any_cast<int>(&args[0]);
    // The pointer form of any_cast gives null instead of throwing on a type mismatch, so an
    // argument that isn't an int becomes 0 and ends in the skewer branch.
    const int food = kind ? *kind : 0;
    if (food == 1) {
      if (auto* parent = cupNode.Get()) ResourceFramework::Loader::Instantiate(kHamShowItemPath, parent);
    } else if (food == 2) {
      ShowCopyOf(profile.createPizzaNode.Get());
    } else {
      ShowCopyOf(profile.createTHLNode.Get());
    }
  }
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::wancheng);
}

// Works on a clone, so the profile's own object stays where it is and SecondFoodMade can still
// test its handle. The clone is centred on the parent and switched on explicitly, so it doesn't
// depend on the active state of its source. With no made food or no parent, nothing is shown.
void CreateCompletePanel::ShowCopyOf(engine::GameObject* made) {
  auto* parent = cupNode.Get();
  if (!made || !parent) return;
  engine::GameObject* copy = engine::Instantiate(*made, parent->gameObject(), false);
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
}

void CreateCompletePanel::Decide() {
  const GameMainManager& profile = GameMainManager::Instance();
  // A PK goes straight to the start button. Otherwise LiveNum 1 gets the offer, and other values
  // get it while the second food is missing: with LiveNum 3, live type 1 and no createTHLNode,
  // NextFoodPanel opens; once that node exists, the start button shows.
  if (profile.isStartPk || (profile.LiveNum() != 1 && SecondFoodMade(profile))) {
    if (auto* b = startBtn.Get()) b->gameObject()->SetActive(true);
    return;
  }
  KorvoSDK::PanelController::Instance().OpenByName("NextFoodPanel");
}

void CreateCompletePanel::Leave(const char* placement, engine::Action then) {
  // One way out: a second tap on any button must not start a second transition.
  if (auto* group = canvasGroup.Get()) group->interactable = false;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::kaishianniu);
  // The action is moved away here, so `then` must not be used after this line.
  GameMainManager::Instance().ShowJumpPanel(std::move(then));
  AdsController::PlayInsertAd(placement);
}

void CreateCompletePanel::OnClickStart() {
  // isStartPk is read when the action runs, not at the tap. In a PK neither the tea-complete event
  // nor progress event 14 is sent.
  Leave("制作完成插屏", engine::Action::Lambda(this, [] {
          auto& panels = KorvoSDK::PanelController::Instance();
          panels.Close("CreateCompletePanel");
          if (GameMainManager::Instance().isStartPk) {
            // The PK tea is made: the dishes of the match's eat phase are picked next.
            panels.OpenByName("PKChooseFoodPanel");
          } else {
            SendGameEvent<GameEvent::OnTeaCreateComplete>();
            AnalyticsController::CreateProgressEvent(14, 0);
          }
        }));
}

void CreateCompletePanel::OnClickHam() {
  Leave("制作汉堡插屏", engine::Action::Lambda(this, [] {
          KorvoSDK::PanelController::Instance().Close("CreateCompletePanel");
          KorvoSDK::PanelController::Instance().OpenByName("CreateHamburgerPanel");
          AnalyticsController::CreateProgressEvent(21, 0);
        }));
  AnalyticsController::GameStartEvent(3);
}

void CreateCompletePanel::OnClickPizza() {
  Leave("制作披萨插屏", engine::Action::Lambda(this, [] {
          KorvoSDK::PanelController::Instance().Close("CreateCompletePanel");
          KorvoSDK::PanelController::Instance().OpenByName("CreatePizzaPanel");
        }));
  AnalyticsController::GameStartEvent(4);
}

void CreateCompletePanel::OnClickThl() {
  Leave("制作糖葫芦插屏", engine::Action::Lambda(this, [] {
          KorvoSDK::PanelController::Instance().Close("CreateCompletePanel");
          KorvoSDK::PanelController::Instance().OpenByName("CreateTangHuLuPanel");
        }));
  // Unlike the burger's event 21, event 51 is sent by the handler itself and doesn't wait for the
  // action.
  AnalyticsController::CreateProgressEvent(51, 0);
  AnalyticsController::GameStartEvent(8);
}

void CreateCompletePanel::OnClickTea() {
  Leave("制作Quobel插屏", engine::Action::Lambda(this, [] {
          KorvoSDK::PanelController::Instance().Close("CreateCompletePanel");
          KorvoSDK::PanelController::Instance().OpenByName("CreateQuobelPanel");
        }));
  AnalyticsController::GameStartEvent(1);
}
