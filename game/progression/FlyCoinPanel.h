#pragma once
// The flying-coin overlay through which every coin gain reaches the counter: a burst of
// coins around the start point, a short rest, an in-sine flight to the landing point, the
// shown balance counting up from the first arrival, and the gain landing in the balance
// when the last coin arrives. Several may fly at once; each lands its own amount.
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/ui/FlyCoinReceiver.h"

class FlyCoinPanel : public engine::Component, public KorvoSDK::FlyCoinReceiver {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/FlyCoinPanel.prefab";
  static constexpr int kMaxCoins = 10;

  void StartFlyCoin(int amount, int coinCount, std::optional<engine::Vector3> from = std::nullopt) override;

  // Set in the template.
  engine::Handle<engine::GameObject> coin;
  engine::Handle<engine::GameObject> moneyNode;
  engine::Handle<engine::Text> moneyTxt;
  engine::Handle<engine::Transform> coinEndPos;
  float flySpeed = 1000;

  int coinCount = 0;
  int addMoney = 0;
  engine::Handle<engine::Tween> countTween;
  std::optional<engine::Vector3> flyFromPos;

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  engine::Routine SpawnCoins();
  void LaunchCoin(int i);
  void OnCoinArrived(int i);
  void StartCountUp();
  void LandMoney();
  void ShowMoney(int money);
};
