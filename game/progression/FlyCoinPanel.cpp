/*
 * Flies a number of coin copies to the counter and pays the gain when the last one is there.
 * StartFlyCoin stores the amounts and starts SpawnCoins, which launches the coins one after
 * another. The first arrival starts the count-up, which changes only the shown number; LandMoney
 * then changes the balance and destroys the overlay. The flight's data lives in the fields, so one
 * overlay serves one flight.
 */
#include "game/progression/FlyCoinPanel.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/progression/GameMainManager.h"

namespace {
constexpr float kCoinInterval = 0.1f;
constexpr float kBurstTime = 0.5f;
constexpr float kBurstReach = 200;
constexpr float kRestTime = 0.2f;
constexpr float kCountUpTime = 1;
}  // namespace

// `coins` has to be at least 1, because the payment hangs on the last coin. Asking for 30 shows
// 10, yet the full amount is paid.
void FlyCoinPanel::StartFlyCoin(int amount, int coins, std::optional<engine::Vector3> from) {
  flyFromPos = from;
  coinCount = std::min(coins, kMaxCoins);
  addMoney = amount;
  StartRoutine(SpawnCoins());
}

void FlyCoinPanel::Start() { ShowMoney(GameMainManager::Instance().PlayerMoney()); }

engine::Routine FlyCoinPanel::SpawnCoins() {
  for (int i = 0; i < coinCount; ++i) {
    // The first coin leaves at once, so ten coins are launched within 0.9 s.
    if (i > 0) co_await engine::WaitForSeconds(kCoinInterval);
    LaunchCoin(i);
  }
}

void FlyCoinPanel::LaunchCoin(int i) {
  engine::GameObject* original = coin.Get();
  engine::Transform* end = coinEndPos.Get();
  if (!original || !end) return;
  engine::GameObject* copy = engine::Instantiate(*original, gameObject());
  copy->SetActive(true);
  engine::Transform* t = copy->transform();
  t->SetLocalScale(engine::Vector3{0, 0, 0});
  // Without a start point the copy sets off from where the template stands.
  if (flyFromPos) t->SetPosition(*flyFromPos);

  const engine::Vector3 burst{engine::Random::Range(-kBurstReach, kBurstReach),
                              engine::Random::Range(-kBurstReach, kBurstReach), 0};
  // Flight time follows distance: at a flySpeed of 1000, a target 1500 units away takes 1.5 s.
  const engine::Vector3 target = end->localPosition();
  // The flight time is taken from where the coin starts, before the burst moves it.
  const float flightTime = engine::Distance(t->localPosition(), target) / flySpeed;

  engine::Sequence* sequence = engine::Tweens::NewSequence()->SetLink(this);
  // The burst is relative to the start point, and the scaling is inserted at 0 to run alongside
  // it. With the rest added, the flight begins 0.7 s after launch.
  sequence->Append(engine::DOLocalMove(t, burst, kBurstTime)->SetRelative());
  sequence->Insert(0, engine::DOScale(t, 1.0f, kBurstTime));
  sequence->AppendInterval(kRestTime);
  sequence->Append(engine::DOLocalMove(t, target, flightTime)
                       ->SetEase(engine::Ease::InSine)
                       ->OnComplete(engine::Action::Lambda(this, [this, i] { OnCoinArrived(i); })));
  // The coins share a start point and so a flight time, which makes the last one launched the last
  // to arrive. Paying on its sequence therefore comes after the other arrivals.
  if (i == coinCount - 1) sequence->OnComplete(engine::Action::Lambda(this, [this] { LandMoney(); }));
}

void FlyCoinPanel::OnCoinArrived(int i) {
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::ziyuan);
  if (i == 0) StartCountUp();
}

void FlyCoinPanel::StartCountUp() {
  // The balance has not been raised yet, so the count runs from it to the sum: 100 with a gain of
  // 50 counts to 150.
  const int from = GameMainManager::Instance().PlayerMoney();
  auto* tween = engine::Tweens::To<int>(
      this, [from]() { return from; }, [this](const int& money) { ShowMoney(money); }, from + addMoney, kCountUpTime);
  countTween = tween;
}

void FlyCoinPanel::LandMoney() {
  // Ten coins arrive within 0.9 s while the count-up takes 1 s, so it is usually still running
  // here.
  if (auto* tween = countTween.Get()) tween->Kill();
  auto& profile = GameMainManager::Instance();
  // The same amount enters the balance and leaves the late-add sum; the two calls must stay
  // paired.
  profile.FastChangeMoney(addMoney);
  profile.ChangeLateAddMoney(-addMoney);
  engine::Destroy(gameObject());
}

void FlyCoinPanel::ShowMoney(int money) {
  if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(money));
}

void FlyCoinPanel::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FlyCoinPanel>("FlyCoinPanel")
      .Field("coin", &FlyCoinPanel::coin)
      .Field("moneyNode", &FlyCoinPanel::moneyNode)
      .Field("moneyTxt", &FlyCoinPanel::moneyTxt)
      .Field("coinEndPos", &FlyCoinPanel::coinEndPos)
      .Field("flySpeed", &FlyCoinPanel::flySpeed);
}
