#pragma once
// The tea-drink cup. In the workshop it takes pearls and fruit, is filled by its faucet
// with one tea and then a second (each a layer of liquid bars under masks that cover the
// empty top), gets a lid, a label and a straw, and is shaken until the teas mix. The
// finished cup is kept by the profile (createCupNode) and copied where it is served:
//
//   desk (live-stream room): copy = Instantiate(*createCupNode, slot); copy->SetActive(true);
//                            cup->InitNormal(); cup->index = slot index; cup->OnStartDrink();
//   bonus cup on the desk:   an "AdQuobel{n}" layout; cup->AdInit(slot index)
//   settlement photo:        a copy with CloseCollider() (a still picture)
//   PK:                      OnPKDrink(playSound, onStep, onEnd) drinks it on a timer
//
// A desk cup is dragged to the streamer's mouth (trigger layers 7 near the mouth, 8 the
// mouth); while it stays at the mouth the drink goes down, and when it is empty the cup is
// destroyed and OnTeaDrinkEnd(index) is sent, once.
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/making/DeskEating.h"
#include "game/making/HoleImage.h"
#include "game/progression/DeskFood.h"

class Cup : public engine::Component,
            public engine::IBeginDragHandler,
            public engine::IDragHandler,
            public engine::IEndDragHandler,
            public engine::ITriggerHandler2D,
            public DeskCup {
 public:
  static constexpr const char* kItemPicture = "Assets/Quobel/UI/Items/game/{0}.png";
  static constexpr const char* kAdPlacement = "广告Quobel";
  static constexpr const char* kEatMode = "吃播";
  // Trigger layers of the streamer: near the mouth, the mouth.
  static constexpr int kNearMouthLayer = DeskEating::kNearMouthLayer;
  static constexpr int kMouthLayer = DeskEating::kMouthLayer;
  // Empty part of the masks after the first and the second pour.
  static constexpr float kFirstPourEmpty = 0.7f;
  static constexpr float kSecondPourEmpty = 0.2f;
  // Surface of the liquid the pearls float in: empty, after one pour, after two.
  static constexpr float kSurfaceEmpty = -350;
  static constexpr float kSurfaceFirst = -50;
  static constexpr float kSurfaceSecond = 100;
  static constexpr float kFillSeconds = 2;
  static constexpr float kMixSeconds = 2;
  static constexpr float kMaxTilt = 30;
  // Height the masks grow by in each physics step at the mouth.
  static constexpr float kDrinkPerStep = 4;
  static constexpr float kDragLift = 200;
  static constexpr float kFaucetTravel = 600;

  // --- set in the layout ---------------------------------------------------------------
  engine::Handle<HoleImage> waterMaskA1Bar;
  engine::Handle<HoleImage> waterMaskA2Bar;
  engine::Handle<HoleImage> waterMaskB1Bar;
  engine::Handle<HoleImage> waterMaskB2Bar;
  engine::Handle<engine::Image> cupLidA;
  engine::Handle<engine::Image> cupLidB;
  engine::Handle<engine::Image> tags;
  engine::Handle<engine::Image> straw;
  engine::Handle<engine::RectTransform> waterMaskA;
  engine::Handle<engine::RectTransform> waterMaskB;
  engine::Handle<engine::BuoyancyEffector2D> cupBuoyancy;
  engine::Handle<engine::Transform> bobaNode;
  engine::Handle<engine::Animator> cupAnim;
  engine::Handle<engine::GameObject> addWaterNode;
  float maskHeigh = 600;
  float maskWidth = 300;
  // The falling tea and the tap: skeletal animations "star", "loop", "stop" and "on", "off".
  engine::Handle<engine::Skeleton> waterAnim;
  engine::Handle<engine::Skeleton> faucetAnim;
  // Parent of the added fruit and of bobaNode (its child 0).
  engine::Handle<engine::Transform> addNode;

  // --- run-time state ------------------------------------------------------------------
  engine::Handle<engine::GameObject> yinyinNode;
  bool isShakeMode = false;
  bool canDrink = false;
  bool shakeStarted = false;
  int shakeColorId = 0;
  int bobaCount = 0;
  bool passed46 = false;
  bool passed70 = false;
  bool passed90 = false;
  int cupId = 0;
  std::string drinkSoundName;
  int lidId = 0;
  int strawId = 0;
  int tagId = 0;
  engine::Vector2 lastPointerPos;
  engine::Vector2 curPointerPos;
  engine::Vector3 startPos;
  int waterColorId = 0;
  int pourCount = 0;
  engine::Action onPourEnd;
  // The desk slot this cup stands in, sent back with OnTeaDrinkEnd.
  int index = 0;
  // Drunk up: a cup is finished exactly once.
  bool drunkUp = false;

  int CupId() const { return cupId; }
  // The surface the pearls float at (the effector's local height).
  float SurfaceLevel() const;

  // --- the workshop --------------------------------------------------------------------
  void Init(int id);
  // One pour of the tea `colorId`; `onEnd` runs when the faucet has left again. Ignored
  // while a pour runs.
  void AddWater(int colorId, engine::Action onEnd);
  bool IsPouring() const;
  void ShowCupLid(int id);
  void ShowTags(int id);
  void ShowStraw(int id);
  // Arms the shake: dragging the cup tilts it, and the teas mix into `mixColorId`.
  void OnShake(int mixColorId);
  // Turns the pearls and fruit into a still picture (no bodies).
  void CloseAllBox();
  void CloseCollider();
  void OnStrawIn();
  void PlayZendong();
  void DeleteWater();
  // A skeletal animation of the tap or of the falling tea ended (the pour's steps): "on",
  // "star" and "stop" move the pour on.
  void OnPourAnimationComplete(const std::string& animation);

  // --- serving -------------------------------------------------------------------------
  void InitNormal();
  void OnStartDrink();
  void AdInit(int deskIndex) override;
  // The room's desk and photo (DeskFood): the slot reported when drunk; armed on the desk
  // (InitNormal, OnStartDrink); a still picture with no drag and no contact.
  void SetDeskIndex(int deskIndex) override { index = deskIndex; }
  void StartOnDesk() override;
  void ShowAsPicture() override;
  void OnPKDrink(bool playSound, engine::Action onStep, engine::Action onEnd);

  // Drag: the shake in the workshop, the drink on the desk.
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  // Trigger contacts with the streamer's colliders, by the collider's layer.
  void OnMouthEnter(int layer);
  void OnMouthStay(int layer);
  void OnMouthExit(int layer);

  // A signed tilt in (-180, 180] moved by `horizontalPixels` (0.1 degree a pixel) and held
  // within the shake's +-30 degrees.
  static float TiltAfterMove(float currentDegrees, float horizontalPixels);

  static void RegisterComponent();

 private:
  // The mouth trigger onto the straw's upper end: where the picture invites the drink.
  void AimAtStrawTip();
  void FillLayer(int layer);
  void StartMix();
  void SetMaskHeights(float height);
  float MaskHeight() const;
  // Tests the drinking marks at the masks' new height; answers whether one was passed.
  bool PassMarks(float height);
  void HideAllPearls();
  void RemoveThirdOfPearls();
  void FinishDrink();
  void PlayDrinkSound();
  void StopDrinkSound();
  void PlayFaucet(const std::string& animation, bool loop);
  void PlayWater(const std::string& animation, bool loop);
  void Play(const engine::Handle<engine::Skeleton>& skeleton, const std::string& animation, bool loop);
  void OnSkeletonComplete(engine::SkeletonTrackEntry entry);
  void SetWaterVisible(bool visible);
  void ShowItemPicture(const engine::Handle<engine::Image>& target, const std::string& img);
  void PlayCupState(const std::string& stateFormat);
  // The current drag moves the cup (not a bonus cup asking for its ad first).
  bool dragging_ = false;
};
