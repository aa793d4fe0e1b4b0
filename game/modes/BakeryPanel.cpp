/*
 * Runs a bakery shift from the start button to the pay panel. StartWork draws the breads and binds
 * their buttons; then each customer passes through NextCustomer, StartWaiting, the taps,
 * SendCustomerAway and OnCustomerLeft, which chooses between another customer, the VIP and the
 * end. Most of these steps hand over when a tween completes, so the state between them is kept in
 * members such as `orderStep`, `servedNum` and `isWaiting`. The tweens that carry the shift on
 * have the panel's id, by which OnDestroy kills them.
 */
#include "game/modes/BakeryPanel.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/BakeryEndPanel.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/Role.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

using KorvoSDK::AudioName;

constexpr float kStartDelay = 0.3f;
constexpr float kCloseDelay = 0.5f;
// The rises and the exit are distances from where the object stands; kCustomerStart is a position,
// the local x where a customer appears.
constexpr float kButtonRise = 650;
constexpr float kCustomerStart = 600;
constexpr float kCustomerRise = 320;
constexpr float kCustomerExit = 1000;
constexpr int kGameStartBakery = 2;
constexpr const char* kBanner = "Assets/Quobel/UI/Bakery/";
// The banner's words, beside its pictures.
constexpr int kGoTerm = 7031;
constexpr int kVipTerm = 7032;
constexpr int kShiftOverTerm = 7033;

void Sound(AudioName name) { KorvoSDK::AudioManager::Instance().Play(name); }
void Vibrate() { ModeScreens::Toolbox().DoVibrator(40); }

void ScaleTo(engine::GameObject* object, float scale, float seconds) {
  if (object) engine::DOScale(object->transform(), scale, seconds);
}

void SetScale(engine::GameObject* object, float scale) {
  if (object) object->transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

std::string BakeryPanel::BreadPicture(int kind) {
  return std::string(kBanner) + "mianbao" + std::to_string(kind) + "A.png";
}

std::string BakeryPanel::WaitingBreadPicture(int kind) {
  return std::string(kBanner) + "mianbao" + std::to_string(kind) + "B.png";
}

void BakeryPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasUI;
  cacheType = KorvoSDK::CacheType::RealTime;
}

void BakeryPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnMoneyChange, this, &BakeryPanel::RefreshMoney);
}

void BakeryPanel::OnDestroy() {
  // Stops the shift's pending steps, whose completions would call into this panel.
  engine::Tweens::Kill(engine::TweenId(this));
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnMoneyChange, this, &BakeryPanel::RefreshMoney);
}

void BakeryPanel::Inited() {
  PanelBase::Inited();
  // Comes first because ShowServed and RefreshMoney write through the handles found here.
  FindNodes();
  engine::GameObject* root = panelTransform->gameObject();
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { OnCloseBtnClick(); });
  SceneLookup::OnClick(root, "bg/startNode/startBtn", this, [this] { OnStartBtnClick(); });
  ShowServed();
  breadKinds.clear();
  orderList.clear();
  auto& profile = GameMainManager::Instance();
  // Work time counts from the opening of the panel, not from the start button. OnCloseBtnClick
  // switches it back, or the pay panel's collect button after a finished shift.
  profile.calWorkTime = true;
  profile.calMainTime = false;
  RefreshMoney();
}

void BakeryPanel::FindNodes() {
  using L = SceneLookup;
  // The paths are relative to the panel's root and must match the node names in its prefab.
  engine::GameObject* root = panelTransform->gameObject();
  panelAnim = L::Get<engine::Animator>(root, "");
  gameNode = L::Object(root, "bg/gameNode");
  customerBubble = L::Object(root, "bg/gameNode/customerBubble");
  arrow = L::Object(root, "bg/gameNode/customerBubble/jiantou");
  needNode = L::Object(root, "bg/gameNode/customerBubble/needNode");
  chooseNode = L::Object(root, "bg/gameNode/chooseNode");
  createNode = L::Object(root, "bg/createNode");
  waitBar = L::Object(root, "bg/gameNode/progressDi");
  waitFill = L::Get<engine::Image>(root, "bg/gameNode/progressDi/bar");
  flyPos = L::Object(root, "bg/flyPos");
  bigTips = L::Get<engine::Image>(root, "bg/bigTips");
  bigTipsText = L::Get<engine::Text>(root, "bg/bigTips/txt");
  servedText = L::Get<engine::Text>(root, "bg/gameNode/peopleNode/num");
  moneyText = L::Get<engine::Text>(root, "bg/moneyNode/num");
  closeBtn = L::Get<engine::Button>(root, "bg/closeBtn");
  startBtn = L::Get<engine::Button>(root, "bg/startNode/startBtn");
}

void BakeryPanel::RefreshMoney() {
  if (auto* text = moneyText.Get()) text->SetText(std::to_string(GameMainManager::Instance().PlayerMoney()));
}

void BakeryPanel::ShowServed() {
  if (auto* text = servedText.Get()) text->SetText(std::to_string(servedNum) + "/" + std::to_string(maxCustomer));
}

// --- the shift --------------------------------------------------------------------------

void BakeryPanel::OnStartBtnClick() {
  // One start per shift: a second would draw new breads and bind the buttons again.
  if (started) return;
  started = true;
  if (auto* button = startBtn.Get()) button->interactable = false;
  if (auto* anim = panelAnim.Get()) anim->Play(kCloseState);
  GameMainManager::Instance().BakeryWorkNum(0);
  // The work begins after a short delay, so that the start animation can play first.
  ModeScreens::After(this, kStartDelay, engine::Action::Lambda(this, [this] {
                       StartWork();
                       AnalyticsController::GameStartEvent(kGameStartBakery);
                     }));
}

void BakeryPanel::StartWork() {
  if (auto* area = gameNode.Get()) area->SetActive(true);
  breadKinds.clear();
  // Redraws until three different kinds are found, so kBreadKinds must be at least 3 or the loop
  // would not end. Range leaves out its upper end, hence the + 1.
  while (static_cast<int>(breadKinds.size()) < 3) {
    const int kind = engine::Random::Range(1, kBreadKinds + 1);
    if (std::find(breadKinds.begin(), breadKinds.end(), kind) == breadKinds.end()) breadKinds.push_back(kind);
  }
  engine::GameObject* buttons = chooseNode.Get();
  // Button i stands for breadKinds[i], so no button past the third kind is bound.
  const int count = buttons ? std::min(buttons->ChildCount(), 3) : 0;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* button = buttons->GetChild(i);
    SceneLookup::SetPicture(button, "icon", BreadPicture(breadKinds[static_cast<std::size_t>(i)]), true);
    SceneLookup::OnClick(button, "", this, [this, i] { OnBreadTap(i); });
  }
  Sound(AudioName::readygo);

  engine::Transform* banner = bigTips ? bigTips->transform() : nullptr;
  engine::Sequence* sequence = engine::Tweens::NewSequence()->SetId(engine::TweenId(this))->SetLink(this);
  if (banner) {
    sequence->Append(engine::DOScale(banner, 1.0f, 0.5f))->AppendInterval(0.3f);
    // The first picture is scaled back to 0 before the second is set, so the second grows from
    // nothing too.
    sequence->AppendCallback(engine::Action::Lambda(this, [this] {
      HideBanner();
      ShowBanner("bread_txt2.png", kGoTerm);
    }));
    sequence->Append(engine::DOScale(banner, 1.0f, 0.5f))->AppendInterval(0.3f);
    sequence->AppendCallback(engine::Action::Bind(this, &BakeryPanel::HideBanner));
  }
  // Each banner takes 0.5 s to grow and 0.3 s to stand, 1.6 s for both. Three buttons then start
  // at 1.6, 1.7 and 1.8 s, and the last arrives at 2.3 s, when the first customer is called.
  const float rise = banner ? 1.6f : 0.0f;  // after the two banners
  for (int i = 0; i < count; ++i)
    sequence->Insert(rise + 0.1f * static_cast<float>(i),
                     engine::DOLocalMoveY(buttons->GetChild(i)->transform(), kButtonRise, 0.5f)->SetRelative());
  sequence->OnComplete(engine::Action::Bind(this, &BakeryPanel::NextCustomer));
}

void BakeryPanel::ShowBanner(const std::string& picture, int term) {
  SceneLookup::SetPicture(bigTips.Get(), kBanner + picture, true);
  if (auto* text = bigTipsText.Get()) text->SetText(LocalText::Get(term));
}

void BakeryPanel::HideBanner() {
  if (auto* banner = bigTips.Get()) SetScale(banner->gameObject(), 0);
}

void BakeryPanel::NextCustomer() {
  orderStep = 0;
  // Counts customers who came, served or not, while `servedNum` counts only full orders.
  // OnCustomerLeft compares the two to see whether anyone was missed.
  customerNum += 1;
  orderList.clear();
  // Orders grow with customers served, not with customers seen: 3 breads for the first three, 4
  // once 3 or 4 are served, 5 from then on. A failed order leaves the next one at the same length.
  orderLength = servedNum < 3 ? 3 : (servedNum < 5 ? 4 : 5);
  for (int i = 0; i < orderLength && !breadKinds.empty(); ++i)
    orderList.push_back(
        breadKinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(breadKinds.size())))]);

  // The last customer's wait left the bar partly or wholly empty.
  if (auto* fill = waitFill.Get()) fill->SetFillAmount(1);
  if (engine::GameObject* items = needNode.Get()) {
    // The item nodes are reused for each order: those past its length are hidden, the others get
    // their cover back and lose the last order's tick or cross.
    for (int j = 0; j < items->ChildCount(); ++j) {
      engine::GameObject* item = items->GetChild(j);
      const bool inOrder = j < static_cast<int>(orderList.size());
      item->SetActive(inOrder);
      if (!inOrder) continue;
      const int kind = orderList[static_cast<std::size_t>(j)];
      SceneLookup::SetPicture(item, "", BreadPicture(kind), true);
      SceneLookup::SetPicture(item, "mask", WaitingBreadPicture(kind), true);
      SceneLookup::SetActive(item, "mask", true);
      SceneLookup::SetActive(item, "gou", false);
      SceneLookup::SetActive(item, "cha", false);
    }
  }

  const std::string look =
      "Assets/Quobel/Prefabs/Bakery/Role" + std::to_string(engine::Random::Range(1, kCustomerLooks + 1)) + ".prefab";
  engine::GameObject* customer = SceneLookup::TryInstantiate(look, createNode ? createNode->transform() : nullptr);
  // Without a figure the round still goes on: the order is shown and timed as usual.
  if (!customer) {
    StartWaiting();
    return;
  }
  currentRole = customer->GetComponent<Role>();
  customer->transform()->SetLocalPosition({kCustomerStart, 0, 0});
  // Walks in from x 600 to 0 in 1 s, then rises 320 in 0.5 s, so the order appears 1.5 s after the
  // customer.
  engine::Tweens::NewSequence()
      ->SetId(engine::TweenId(this))
      ->SetLink(this)
      ->Append(engine::DOLocalMove(customer->transform(), {0, 0, 0}, 1))
      ->Append(engine::DOLocalMoveY(customer->transform(), kCustomerRise, 0.5f)->SetRelative())
      ->OnComplete(engine::Action::Bind(this, &BakeryPanel::StartWaiting));
}

void BakeryPanel::StartWaiting() {
  PointArrow();
  ScaleTo(customerBubble.Get(), 1, 0.5f);
  engine::GameObject* bar = waitBar.Get();
  if (!bar) return;
  engine::DOScale(bar->transform(), 1.0f, 0.5f)
      ->SetId(engine::TweenId(this))
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this] {
        engine::Image* fill = waitFill.Get();
        if (!fill) return;
        // Taps count only from here, once the bar has grown to full size; earlier ones just play
        // the flying icon.
        isWaiting = true;
        // Kept so that HideOrder can stop the countdown when the order ends before the time does.
        waitTween_ = engine::DOFillAmount(fill, 0.0f, kWaitSeconds)
                         ->SetId(engine::TweenId(this))
                         ->SetLink(this)
                         ->OnComplete(engine::Action::Lambda(this, [this] {
                           // Waited too long.
                           Vibrate();
                           Fail();
                         }));
      }));
}

void BakeryPanel::PointArrow() {
  engine::GameObject* pointer = arrow.Get();
  engine::GameObject* items = needNode.Get();
  // After the last item there is nothing left to point at.
  if (!pointer || !items || orderStep >= items->ChildCount()) return;
  const engine::Vector3 at = pointer->transform()->localPosition();
  // Only x changes, so the arrow keeps its own height above or below the items.
  pointer->transform()->SetLocalPosition({items->GetChild(orderStep)->transform()->localPosition().x, at.y, at.z});
}

void BakeryPanel::OnBreadTap(int index) {
  engine::GameObject* buttons = chooseNode.Get();
  if (!buttons || index >= buttons->ChildCount()) return;
  if (engine::GameObject* icon = buttons->GetChild(index)->Find("icon")) {
    // A copy of the icon flies up and fades on a tap even when no order is waiting, so the button
    // always answers.
    engine::GameObject* copy = engine::Instantiate(*icon, buttons->GetChild(index));
    copy->transform()->SetLocalPosition(icon->transform()->localPosition());
    // Keeps the flying copy from catching taps meant for what lies under it.
    if (auto* image = copy->GetComponent<engine::Image>()) image->raycastTarget = false;
    engine::DOLocalMoveY(copy->transform(), 150, 0.5f)->SetRelative();
    if (auto* image = copy->GetComponent<engine::Image>()) {
      engine::Handle<engine::GameObject> flying = copy;
      engine::DOFade(image, 0.3f, 0.5f)->OnComplete(engine::Action::Lambda(copy, [flying] {
        if (auto* gone = flying.Get()) engine::Destroy(gone);
      }));
    }
  }
  if (!isWaiting) return;
  Vibrate();
  // Breads must be tapped in the order's sequence. With buttons {2, 3, 1} and order {3, 1, 3}, the
  // right indexes are 1, 2, 1; tapping 2 first fails, though bread 1 is in the order. The bound is
  // tested first so the order is never read past its end.
  if (orderStep < static_cast<int>(orderList.size()) &&
      breadKinds[static_cast<std::size_t>(index)] == orderList[static_cast<std::size_t>(orderStep)])
    ServeRight();
  else Fail();
}

void BakeryPanel::ServeRight() {
  if (engine::GameObject* items = needNode.Get(); items && orderStep < items->ChildCount()) {
    engine::GameObject* item = items->GetChild(orderStep);
    SceneLookup::SetActive(item, "mask", false);
    if (engine::GameObject* tick = item->Find("gou")) {
      tick->SetActive(true);
      SetScale(tick, 1.2f);
      ScaleTo(tick, 1, 0.3f);
    }
  }
  // Moves on only after the current item has been uncovered and ticked; PointArrow then reads the
  // new step.
  orderStep += 1;
  Sound(AudioName::click);
  if (orderStep == orderLength) CompleteOrder();
  else PointArrow();
}

// Ends the waiting for both outcomes. Clearing `isWaiting` stops taps from counting while the
// customer leaves, and without the kill the bar would run out and call Fail for an order already
// closed.
void BakeryPanel::HideOrder() {
  isWaiting = false;
  ScaleTo(customerBubble.Get(), 0, 0.3f);
  ScaleTo(waitBar.Get(), 0, 0.3f);
  if (auto* timer = waitTween_.Get()) timer->Kill();
  waitTween_ = nullptr;
}

// Reached by a wrong tap or by the bar running out. `servedNum` stays as it is, so an ordinary
// customer lost here is replaced by another, but the shift no longer earns the VIP.
void BakeryPanel::Fail() {
  Sound(AudioName::shibai);
  // Has to use `orderStep` as it stands, so the cross lands on the bread that was due.
  if (engine::GameObject* items = needNode.Get(); items && orderStep < items->ChildCount())
    SceneLookup::SetActive(items->GetChild(orderStep), "cha", true);
  HideOrder();
  if (auto* face = currentRole.Get()) face->ShowSad();
  SendCustomerAway();
  // The VIP is the one customer after a full count without a miss. With maxCustomer 6 that is
  // customer 7 with 6 served; after one miss, customer 7 comes with at most 5 served.
  const bool vip = customerNum == maxCustomer + 1 && servedNum == maxCustomer;
  AnalyticsController::BakeryProgressEvent(0, vip ? 1 : 0);
}

void BakeryPanel::CompleteOrder() {
  // Paid at once for each order, apart from the wage on the pay panel, so leaving early keeps the
  // coins earned so far.
  const int pay = orderLength * kCoinsPerBread;
  std::optional<engine::Vector3> from;
  if (auto* start = flyPos.Get()) from = start->transform()->position();
  GameMainManager::Instance().ChangeMoney(pay, from, GameMainManager::kDefaultFlyCoins);
  AnalyticsController::GetMoneyEvent("打工获得", pay);
  Sound(AudioName::shouyin);
  HideOrder();
  // Raised before the calls below that depend on it: the counter text, the VIP test, which expects
  // maxCustomer + 1, and OnCustomerLeft.
  servedNum += 1;
  ShowServed();
  AnalyticsController::BakeryProgressEvent(1, servedNum == maxCustomer + 1 ? 1 : 0);
  if (auto* face = currentRole.Get()) face->ShowHappy();
  SendCustomerAway();
}

void BakeryPanel::SendCustomerAway() {
  Role* face = currentRole.Get();
  // With no figure to walk out, the next step follows directly.
  if (!face) {
    OnCustomerLeft();
    return;
  }
  engine::Transform* customer = face->transform();
  // The figure reverses its entrance: a 0.5 s pause, 320 down, then 1000 to the left, 2 s in all.
  // It is destroyed before OnCustomerLeft may bring in the next one.
  engine::Handle<engine::GameObject> leaving = face->gameObject();
  engine::Tweens::NewSequence()
      ->SetId(engine::TweenId(this))
      ->SetLink(this)
      ->AppendInterval(0.5f)
      ->Append(engine::DOLocalMoveY(customer, -kCustomerRise, 0.5f)->SetRelative())
      ->Append(engine::DOLocalMoveX(customer, -kCustomerExit, 1)->SetRelative())
      ->OnComplete(engine::Action::Lambda(this, [this, leaving] {
        if (auto* gone = leaving.Get()) engine::Destroy(gone);
        OnCustomerLeft();
      }));
}

void BakeryPanel::OnCustomerLeft() {
  // The shift has no limit on misses; it lasts until `maxCustomer` orders are filled.
  if (servedNum < maxCustomer) {
    NextCustomer();
    return;
  }
  engine::GameObject* banner = bigTips ? bigTips->gameObject() : nullptr;
  engine::Sequence* sequence = engine::Tweens::NewSequence()->SetId(engine::TweenId(this))->SetLink(this);
  // With maxCustomer 6: 6 served out of 6 brings the VIP, while 6 out of 7 ends the shift, whether
  // the miss was an ordinary customer or the VIP. A served VIP makes it 7 out of 7, which ends it
  // with the bonus.
  if (servedNum == maxCustomer && customerNum == servedNum) {
    // Six served without a miss: the VIP comes.
    Sound(AudioName::VIPchuxian);
    ShowBanner("bread_txt3.png", kVipTerm);
    if (banner)
      sequence->Append(engine::DOScale(banner->transform(), 1.0f, 1))
          ->AppendInterval(1)
          ->Append(engine::DOScale(banner->transform(), 0.0f, 0.5f));
    sequence->OnComplete(engine::Action::Lambda(this, [this] {
      HideBanner();
      NextCustomer();
    }));
    return;
  }
  // Worked out now and captured by value, so the callback need not read the panel's counters after
  // closing it.
  const bool vipServed = servedNum > maxCustomer;
  ShowBanner("bread_txt4.png", kShiftOverTerm);
  if (banner) sequence->Append(engine::DOScale(banner->transform(), 1.0f, 1));
  sequence->OnComplete(engine::Action::Lambda(this, [this, vipServed] {
    HideBanner();
    auto& panels = KorvoSDK::PanelController::Instance();
    panels.Close("BakeryPanel");
    // The pay panel reads this int 1 as a served VIP and adds its bonus; opened without it, it
    // pays the wage alone.
    if (vipServed) panels.Open<BakeryEndPanel>(1);
    else panels.Open<BakeryEndPanel>();
  }));
}

// --- leaving ----------------------------------------------------------------------------

void BakeryPanel::OnCloseBtnClick() {
  auto& profile = GameMainManager::Instance();
  profile.calWorkTime = false;
  profile.calMainTime = true;
  // The panel closes only after the delay, so a second click must not run all this again.
  if (auto* button = closeBtn.Get()) button->interactable = false;
  if (auto* anim = panelAnim.Get()) anim->Play(kCloseState);
  // The event and the close wait for the animation, while the music and the time counters change
  // at once.
  ModeScreens::After(this, kCloseDelay, engine::Action::Lambda(this, [] {
                       SendGameEvent<GameEvent::OnCanteenClose>();
                       KorvoSDK::PanelController::Instance().Close("BakeryPanel");
                     }));
  KorvoSDK::AudioManager::Instance().PlayMusic(AudioName::BGM);
  // Leaving without having started a shift shows no ad.
  if (started) AdsController::PlayInsertAd("打工退出");
  AnalyticsController::WorkQuitEvent();
}
