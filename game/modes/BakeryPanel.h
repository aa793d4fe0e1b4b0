#pragma once
// The bakery's part-time job: customers come up one after another with an order of three to
// five breads, and the player taps the matching bread buttons in order before the wait bar
// runs out. Every served order pays at once; six served orders end the shift (a seventh, VIP
// customer comes when the first six were all served), and the pay panel pays the wage.
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"

class Role;

class BakeryPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Bakery/BakeryPanel.prefab";
  static constexpr const char* kCloseState = "BakeryPanelClose";
  static constexpr int kBreadKinds = 6;
  static constexpr int kCoinsPerBread = 50;
  static constexpr float kWaitSeconds = 12;
  static constexpr int kCustomerLooks = 10;

  int maxCustomer = 6;
  int customerNum = 0;
  int servedNum = 0;
  int orderLength = 0;
  int orderStep = 0;
  bool isWaiting = false;
  std::vector<int> breadKinds;
  std::vector<int> orderList;
  engine::Handle<Role> currentRole;
  bool started = false;
  engine::Handle<engine::Animator> panelAnim;

  engine::Handle<engine::GameObject> gameNode, customerBubble, arrow, needNode, chooseNode, createNode, waitBar, flyPos;
  engine::Handle<engine::Image> waitFill, bigTips;
  engine::Handle<engine::Text> servedText, moneyText, bigTipsText;
  engine::Handle<engine::Button> closeBtn, startBtn;

  void OnStartBtnClick();
  void OnCloseBtnClick();
  void OnBreadTap(int index);

  // "Assets/Quobel/UI/Bakery/mianbao{kind}A.png", and its not-yet-served look "...B.png".
  static std::string BreadPicture(int kind);
  static std::string WaitingBreadPicture(int kind);

 protected:
  void OnInit() override;
  void Awake() override;
  void OnDestroy() override;
  void Inited() override;

 private:
  void FindNodes();
  void RefreshMoney();
  void StartWork();
  void NextCustomer();
  void StartWaiting();
  void PointArrow();
  void ServeRight();
  void Fail();
  void CompleteOrder();
  void SendCustomerAway();
  void OnCustomerLeft();
  void ShowBanner(const std::string& picture, int term);
  void HideBanner();
  void ShowServed();
  void HideOrder();

  engine::Handle<engine::Tween> waitTween_;
};
