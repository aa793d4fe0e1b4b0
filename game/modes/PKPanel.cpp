/*
 * Stages the whole match on one screen: the intro, the drinking, the eating and the way to the
 * result. The winner is settled in RollScores during set-up; RevealRound then shows numbers that
 * add up to those totals. Control runs from Inited to StartDrinking on a timer, on through the
 * cups' callbacks to StartEatingOnceDrunk, and Update ends the match once eatPhase is done.
 * FinishMatch sets isFinished, which shuts out late callbacks, and OpenResult hands isWin to
 * PKEndPanel. The intro, bar and closing tweens carry the panel's TweenId, so one call can stop
 * them.
 */
#include "game/modes/PKPanel.h"

#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/making/Cup.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/PKEndPanel.h"
#include "game/progression/CatVoice.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

namespace {

using KorvoSDK::AudioName;

constexpr float kEntranceSound = 2;
constexpr float kDrinkStart = 5;
constexpr float kCupScale = 0.3f;
constexpr float kProgressLift = 600;
constexpr float kLikeRest = 0.2f;
// The closing tweens end at 2 s, so the final picture stands for one second before the result
// opens.
constexpr float kResultDelay = 3;
constexpr int kOpponentCups = 10;
constexpr int kOpponentDesk = 3;

std::string SkinImage(const std::shared_ptr<SkinChangeExcelData>& table, int id) {
  auto row = table ? table->GetSkinChangeExcelItem(id) : nullptr;
  return row ? row->img : "";
}

void MoveLocal(engine::Transform* t, float dx, float dy) {
  engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x + dx, p.y + dy, p.z});
}

}  // namespace

void PKPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void PKPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPkEat, this, &PKPanel::OnPkEat);
  KorvoSDK::EventCenter::AddListener(KorvoSDK::FrameEventType::OnAppHome, this, &PKPanel::OnAppHome);
}

void PKPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnPkEat, this, &PKPanel::OnPkEat);
  KorvoSDK::EventCenter::RemoveListener(KorvoSDK::FrameEventType::OnAppHome, this, &PKPanel::OnAppHome);
  engine::Tweens::Kill(engine::TweenId(this));
}

void PKPanel::Inited() {
  PanelBase::Inited();
  FindNodes();
  SceneLookup::OnClick(panelTransform->gameObject(), "goodBtn", this, [this] { OnClickLike(); });
  ShowSides();
  PlayIntro();
}

void PKPanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  mySide.cat = L::Get<engine::Skeleton>(root, "myNode/bg/deskNode/role/mao");
  mySide.clothes = L::Get<engine::Skeleton>(root, "myNode/bg/deskNode/role/yifu");
  otherSide.cat = L::Get<engine::Skeleton>(root, "otherNode/bg/deskNode/role/mao");
  otherSide.clothes = L::Get<engine::Skeleton>(root, "otherNode/bg/deskNode/role/yifu");
  myBg = L::Get<engine::Image>(root, "myNode/bg");
  myDesk = L::Get<engine::Image>(root, "myNode/bg/deskNode/desk");
  otherBg = L::Get<engine::Image>(root, "otherNode/bg");
  otherDesk = L::Get<engine::Image>(root, "otherNode/bg/deskNode/desk");
  myBar = L::Get<engine::Image>(root, "progressNode/progressDi/myBar");
  otherBar = L::Get<engine::Image>(root, "progressNode/progressDi/otherBar");
  strip = L::Object(root, "progressNode/progressDi/PK_Strip");
  myHeadIcon = L::Get<engine::Image>(root, "progressNode/myHead/mask/icon");
  otherHeadIcon = L::Get<engine::Image>(root, "progressNode/otherHead/mask/icon");
  myNameText = L::Get<engine::Text>(root, "progressNode/myHead/nameDi/name");
  otherNameText = L::Get<engine::Text>(root, "progressNode/otherHead/nameDi/name");
  myTotalText = L::Get<engine::Text>(root, "progressNode/myHead/score");
  otherTotalText = L::Get<engine::Text>(root, "progressNode/otherHead/score");
  myScoreNode = L::Object(root, "scoreNode1");
  otherScoreNode = L::Object(root, "scoreNode2");
  myRoundText = L::Get<engine::Text>(root, "scoreNode1/myScore/txt");
  otherRoundText = L::Get<engine::Text>(root, "scoreNode2/otherScore/txt");
  myRole = L::Object(root, "myNode/bg/deskNode/role");
  otherRole = L::Object(root, "otherNode/bg/deskNode/role");
  progressNode = L::Object(root, "progressNode");
  likeBtn = L::Get<engine::Button>(root, "goodBtn");
  likeTemplate = L::Object(root, "zanImg");
  if (auto* half = L::Object(root, "myNode")) myNode = half->rectTransform();
  if (auto* half = L::Object(root, "otherNode")) otherNode = half->rectTransform();
}

engine::Vector2 PKPanel::CanvasSize() const {
  auto* rect = panelTransform ? panelTransform->gameObject()->rectTransform() : nullptr;
  return rect ? rect->size() : engine::Vector2{1080, 1920};
}

int PKPanel::PkLevel() const {
  auto level = GameMainManager::Instance().GetPkConfig();
  return level ? level->PKLevel : 0;
}

// --- set-up -----------------------------------------------------------------------------

void PKPanel::ShowSides() {
  auto& profile = GameMainManager::Instance();
  auto& tables = GameTableManager::Instance();
  SceneLookup::SetTypedText(myNameText.Get(), profile.PlayerName());
  if (auto* text = otherNameText.Get()) text->SetText(profile.otherName);

  mySide.Dress(DressLook::CatSkin(), DressLook::ClothingSkin());
  if (auto* cat = mySide.cat.Get()) cat->onAnimationStart.AddListener(this, &PKPanel::OnMyCatStart);
  SceneLookup::SetPicture(myHeadIcon.Get(), DressLook::CatIconPath());
  SceneLookup::SetPicture(myDesk.Get(), DressLook::DeskPicturePath());
  auto level = profile.GetPkConfig();
  if (level) SceneLookup::SetPicture(myBg.Get(), "Assets/Quobel/UI/Items/bg/" + std::to_string(level->Img) + ".png");

  if (auto opponent =
          tables.pkgameConfig ? tables.pkgameConfig->GetPKgameExcelItem(profile.OtherConfigId()) : nullptr) {
    const std::string cat = SkinImage(tables.skin1CatConfig, opponent->Catskin);
    otherSide.Dress(cat, SkinImage(tables.skin2ClothConfig, opponent->Clothing));
    SceneLookup::SetPicture(otherHeadIcon.Get(), DressLook::ItemIconPath(cat));
    SceneLookup::SetPicture(
        otherDesk.Get(), "Assets/Quobel/UI/Items/desk/" + SkinImage(tables.skin3DeskConfig, opponent->Desk) + ".png");
    SceneLookup::SetPicture(otherBg.Get(), "Assets/Quobel/UI/Items/bg/" +
                                               SkinImage(tables.skin4WallpaperConfig, opponent->Wallpaper) + ".png");
  }

  auto place = [](engine::GameObject* cup, engine::Image* desk) {
    engine::GameObject* spot = desk ? desk->gameObject()->Find("pos2") : nullptr;
    if (spot) cup->transform()->SetLocalPosition(spot->transform()->localPosition());
    cup->transform()->SetLocalScale({kCupScale, kCupScale, 1});
    cup->SetActive(true);
  };
  // The match plays with a copy; the cup in createCupNode is kept, since PKEndPanel copies it
  // again for the result. If there is none, myCup stays empty and StartDrinking takes its branch
  // without a drink.
  if (engine::GameObject* made = profile.createCupNode.Get(); made && myDesk) {
    engine::GameObject* copy = engine::Instantiate(*made, myDesk->gameObject());
    place(copy, myDesk.Get());
    if (auto* cup = copy->GetComponent<Cup>()) {
      cup->InitNormal();
      cup->OnStartDrink();
      myCup = cup;
    }
  }
  const std::string bonus = "Assets/Quobel/Prefabs/CupPrefabs/AdQuobel" +
                            std::to_string(engine::Random::Range(1, kOpponentCups + 1)) + ".prefab";
  if (engine::GameObject* copy = otherDesk ? SceneLookup::TryInstantiate(bonus, otherDesk->transform()) : nullptr) {
    place(copy, otherDesk.Get());
    if (auto* cup = copy->GetComponent<Cup>()) {
      cup->AdInit(kOpponentDesk);
      otherCup = cup;
    }
  }
  SetTheTable();
  RollScores();
  ModeScreens::After(this, kEntranceSound, engine::Action::Lambda(this, [] {
                       KorvoSDK::AudioManager::Instance().Play(AudioName::PKruchang);
                     }));
  ModeScreens::After(this, kDrinkStart, engine::Action::Bind(this, &PKPanel::StartDrinking));
}

void PKPanel::SetTheTable() {
  auto side = [this](StreamerRole& role, const char* half) {
    engine::GameObject* root = panelTransform->gameObject();
    const std::string deskNode = std::string(half) + "/bg/deskNode/";
    return PKEatPhase::Side{&role, SceneLookup::Object(root, deskNode + "role/mouth"),
                            SceneLookup::Object(root, deskNode + "desk/foods")};
  };
  // Init comes before PlaceFoods, which looks the rows up in the sides. The phase holds pointers
  // to mySide and otherSide, both members of this panel like eatPhase, so they last as long as it
  // does.
  eatPhase.Init(this, side(mySide, "myNode"), side(otherSide, "otherNode"));
  auto& profile = GameMainManager::Instance();
  eatPhase.PlaceFoods(true, profile.pkChooseFoodArr);
  eatPhase.PlaceFoods(false, PKEatPhase::OpponentFoods(profile.OtherConfigId()));
}

// Id 0 scores nothing and leaves no trace in the log; an unknown id also scores nothing but is
// logged. With 5 basic and 3 extra points, a row of the current PK level gives 8, one of another
// level 5.
int PKPanel::PointsOf(int itemId, int pkLevel) {
  if (itemId == 0) return 0;
  auto& tables = GameTableManager::Instance();
  auto row = tables.stepTaskConfig ? tables.stepTaskConfig->GetStepTaskExcelItem(itemId) : nullptr;
  if (!row) {
    engine::Log::Error("错误的食物id" + std::to_string(itemId));
    return 0;
  }
  return row->BasicPoint + (row->PKLevel == pkLevel ? row->ExtraPoint : 0);
}

void PKPanel::RollScores() {
  auto level = GameMainManager::Instance().GetPkConfig();
  // Drawn from LowerScore to UpperScore, both included thanks to the + 1. Without a level row the
  // opponent starts from 0.
  otherLeft = level ? engine::Random::Range(level->LowerScore, level->UpperScore + 1) : 0;
  myScore = 0;
  for (int id : GameMainManager::Instance().PlayerChooseList()) myScore += PointsOf(id, PkLevel());
  // A tie goes to the player.
  if (myScore == otherLeft) otherLeft = myScore - 1;
  // A tie at 40 has become 40 to 39, so the totals revealed later agree with this verdict.
  isWin = myScore >= otherLeft ? 1 : 0;
  myBarValue = otherBarValue = 50;
  if (auto* bar = myBar.Get()) bar->SetFillAmount(0.5f);
  if (auto* bar = otherBar.Get()) bar->SetFillAmount(0.5f);
}

void PKPanel::PlayIntro() {
  engine::RectTransform* mine = myNode.Get();
  engine::RectTransform* theirs = otherNode.Get();
  engine::GameObject* progress = progressNode.Get();
  if (!mine || !theirs || !progress) return;
  const engine::Vector2 canvas = CanvasSize();
  mine->SetSizeDelta(canvas);
  if (auto* like = likeBtn.Get()) like->transform()->SetLocalScale({0, 0, 0});
  MoveLocal(progress->transform(), 0, kProgressLift);
  // The opponent's half waits a full canvas width to the right. On a width of 1080 it moves out by
  // 1080 and the intro brings it back by 540, which leaves it half a canvas right of where the
  // prefab put it.
  MoveLocal(theirs, canvas.x, 0);
  theirs->SetSizeDelta({canvas.x / 2, canvas.y});
  engine::Sequence* intro = engine::Tweens::NewSequence()->SetId(engine::TweenId(this))->SetLink(this);
  intro->Insert(2.0f, engine::DOLocalMoveX(theirs, -canvas.x / 2, 0.5f)->SetRelative());
  intro->InsertCallback(
      3.0f, engine::Action::Lambda(this, [this] { SceneLookup::SetActive(myNode->gameObject(), "xian", true); }));
  intro->Insert(3.0f, engine::DOSizeDelta(mine, {canvas.x / 2, canvas.y}, 0.5f));
  // Append follows the latest end so far, 3.5 s, so the bar slides in once the halves have
  // settled; the like button then follows at 4 s.
  intro->Append(engine::DOLocalMoveY(progress->transform(), -kProgressLift, 0.5f)->SetRelative());
  if (auto* like = likeBtn.Get()) intro->Append(engine::DOScale(like->transform(), 1.0f, 0.3f));
}

// --- the match --------------------------------------------------------------------------

void PKPanel::StartDrinking() {
  auto drink = [](Cup* cup, engine::GameObject* role) {
    if (!cup || !role) return;
    engine::Vector3 target = role->transform()->position();
    if (auto* circle = cup->gameObject()->GetComponentInChildren<engine::CircleCollider2D>(true)) {
      const engine::Vector3 centre = circle->bounds().center;
      const engine::Vector3 at = cup->transform()->position();
      // Aims the circle's centre, not the cup's pivot, at the role: with the cup at x 2, its
      // circle at 2.5 and the role at 5, the cup moves to 4.5 and the circle lands on 5.
      target = at + (target - centre);
    }
    engine::DOMove(cup->transform(), target, 1)->SetLink(cup);
  };
  drink(myCup.Get(), myRole.Get());
  mySide.Play("drink", true);
  drink(otherCup.Get(), otherRole.Get());
  otherSide.Play("drink", true);
  if (Cup* cup = myCup.Get()) {
    // The player's cup drives the score: its first callback reveals a round, its second ends the
    // drinking. The opponent's cup gets an empty first callback, because one RevealRound shows
    // both sides.
    cup->OnPKDrink(true, engine::Action::Bind(this, &PKPanel::RevealRound),
                   engine::Action::Bind(this, &PKPanel::OnMyCupFinished));
  } else {
    // Nothing to drink: the reveals and the end come at once.
    for (int r = 0; r < 3; ++r) RevealRound();
    OnMyCupFinished();
  }
  if (Cup* cup = otherCup.Get()) {
    cup->OnPKDrink(false, {}, engine::Action::Bind(this, &PKPanel::OnOtherCupFinished));
  } else {
    OnOtherCupFinished();
  }
}

void PKPanel::RevealRound() {
  if (isFinished) return;
  SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode1", true);
  SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode2", true);
  const int r = revealIndex++;
  const std::vector<int>& chosen = GameMainManager::Instance().PlayerChooseList();
  // The rounds cut the choices into places 0 and 1, then 2 to 5, then 6 to the end. The min with
  // the size handles a shorter list: with four choices the second round reads places 2 and 3 and
  // the third adds 0.
  const std::size_t from = r == 0 ? 0 : (r == 1 ? 2 : 6);
  const std::size_t to = r == 0 ? 2 : (r == 1 ? 6 : chosen.size());
  int p = 0;
  for (std::size_t i = from; i < std::min(to, chosen.size()); ++i) p += PointsOf(chosen[i], PkLevel());
  if (auto* text = myRoundText.Get()) text->SetText(std::to_string(p));
  myShown += p;
  // The opponent's rounds lead to the total rolled earlier. The first stays within 3 of the
  // player's, the second takes half of the rest plus 0 to 4, the last takes what remains. From 40:
  // 12 leaves 28, then 28 / 2 + 3 = 17 leaves 11, and 12 + 17 + 11 is 40 again.
  int q;
  if (r == 0) {
    q = engine::Random::Range(p - 3, p + 4);
  } else if (r == 1) {
    q = engine::Random::Range(0, 5) + otherLeft / 2;
  } else {
    q = otherLeft;
  }
  if (auto* text = otherRoundText.Get()) text->SetText(std::to_string(q));
  otherShown += q;
  if (r < 2) otherLeft -= q;
  if (auto* text = myTotalText.Get()) text->SetText(std::to_string(myShown));
  if (auto* text = otherTotalText.Get()) text->SetText(std::to_string(otherShown));
  ModeScreens::After(this, 1, engine::Action::Lambda(this, [this] {
                       SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode1", false);
                       SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode2", false);
                     }));

  // The lead shifts both fills from the middle: 45 to 35 gives d = 10, so 60 and 40, and fills of
  // 0.6 and 0.4. The two values add up to 100 whatever d is.
  const int d = myShown - otherShown;
  myBarValue = d + 50;
  otherBarValue = 50 - d;
  // A lead above 50 takes the values out of 0..100: the fills stay within the bar.
  const float mine = std::clamp(static_cast<float>(d + 50) / 100, 0.0f, 1.0f);
  const int sum = myBarValue + otherBarValue;
  const float theirs =
      std::clamp(sum != 0 ? static_cast<float>(otherBarValue) / static_cast<float>(sum) : 0.5f, 0.0f, 1.0f);
  if (auto* bar = myBar.Get()) engine::DOFillAmount(bar, mine, 1)->SetId(engine::TweenId(this))->SetLink(this);
  if (auto* bar = otherBar.Get())
    engine::DOFillAmount(bar, theirs, 1)
        ->SetId(engine::TweenId(this))
        ->SetLink(this)
        ->OnUpdate(engine::Action::Lambda(this, [this] {
          engine::Image* fill = myBar.Get();
          engine::GameObject* marker = strip.Get();
          if (!fill || !marker) return;
          // The marker rides on the edge of the player's fill: 0.5 puts it at the centre, 0.6 at
          // 0.2 * kStripReach, and 0 and 1 at the two ends.
          marker->transform()->SetLocalPosition(
              {std::clamp(fill->fillAmount(), 0.0f, 1.0f) * 2 * kStripReach - kStripReach, 0, 0});
        }));
}

void PKPanel::OnMyCupFinished() {
  if (isFinished) return;
  CatVoice::Meow();
  mySide.Play("happy", false);
  mySide.Queue("idle", true);
  // Both cats cheer when the player's cup is empty; the opponent's own finish, in
  // OnOtherCupFinished, just sets its flag and checks whether the meal can start.
  otherSide.Play("happy", true);
  otherSide.Queue("idle", true);
  myCupDrunk = true;
  StartEatingOnceDrunk();
}

void PKPanel::OnOtherCupFinished() {
  otherCupDrunk = true;
  StartEatingOnceDrunk();
}

void PKPanel::StartEatingOnceDrunk() {
  // Both finishes call this, so the later one starts the meal. If the player's cup ends at 9 s and
  // the other at 11 s, the first call finds otherCupDrunk false and does nothing.
  if (myCupDrunk && otherCupDrunk && !isFinished) eatPhase.Start();
}

void PKPanel::OnPkEat(int foodId, bool isMine) {
  // Bites of both sides arrive as one event; isMine tells them apart. One that lands after the
  // match has ended is dropped, so it schedules no further bite.
  if (!isFinished) eatPhase.OnPkEat(foodId, isMine);
}

void PKPanel::Update() {
  // IsDone stays true once both sides are finished, so without the isFinished test each frame
  // would start the ending anew.
  if (eatPhase.IsDone() && !isFinished) FinishMatch();
}

// The outcome is out by the time the dishes are eaten. Should the app go away now and never
// come back, the match would be lost: its result opens at once instead, so that what it
// pays and counts reaches the disk with this focus loss.
void PKPanel::OnAppHome() {
  if (!eatPhase.started || isFinished) return;
  FinishMatch();
  // FinishMatch has also queued OpenResult for later; resultOpened_ lets the first of the two
  // calls through.
  OpenResult();
}

void PKPanel::FinishMatch() {
  // Set before the choices are refreshed: a late RevealRound then returns before it reads that
  // list.
  isFinished = true;
  // The kill must come before the closing sequence is built, because that one carries the same id
  // and would be stopped with the rest.
  engine::Tweens::Kill(engine::TweenId(this));
  auto& profile = GameMainManager::Instance();
  profile.RefreshPlayerChooseList();
  profile.isStartPk = false;
  // The timer that hides a round's scores may have gone with the kill, so they are hidden here.
  SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode1", false);
  SceneLookup::SetActive(panelTransform->gameObject(), "scoreNode2", false);
  engine::RectTransform* mine = myNode.Get();
  engine::RectTransform* theirs = otherNode.Get();
  engine::GameObject* progress = progressNode.Get();
  const engine::Vector2 canvas = CanvasSize();
  engine::Sequence* end = engine::Tweens::NewSequence()->SetId(engine::TweenId(this))->SetLink(this);
  if (progress) end->Insert(1, engine::DOLocalMoveY(progress->transform(), kProgressLift, 0.5f)->SetRelative());
  if (auto* like = likeBtn.Get()) end->Insert(1, engine::DOScale(like->transform(), 0.0f, 0.3f));
  if (mine && theirs) {
    if (isWin == 1) {
      end->Insert(1.5f, engine::DOSizeDelta(mine, canvas, 0.5f));
      end->InsertCallback(
          2.0f, engine::Action::Lambda(this, [this] { SceneLookup::SetActive(myNode->gameObject(), "xian", false); }));
    } else {
      // On a defeat both halves slide left by half a canvas while the opponent's widens to the
      // full one. With 1080 that is another 540, which brings its half back to the prefab's x.
      end->Insert(1.5f, engine::DOLocalMoveX(theirs, -canvas.x / 2, 0.5f)->SetRelative());
      end->Insert(1.5f, engine::DOSizeDelta(theirs, canvas, 0.5f));
      end->Insert(1.5f, engine::DOLocalMoveX(mine, -canvas.x / 2, 0.5f)->SetRelative());
      end->InsertCallback(2.0f, engine::Action::Lambda(this, [this] {
                            SceneLookup::SetActive(myNode->gameObject(), "xian", false);
                            SceneLookup::SetActive(otherNode->gameObject(), "xian", false);
                          }));
    }
  }
  end->InsertCallback(kResultDelay, engine::Action::Bind(this, &PKPanel::OpenResult));
}

void PKPanel::OpenResult() {
  if (resultOpened_) return;
  resultOpened_ = true;
  // Copied before Close, which may take this panel away; after it no member is touched.
  const int outcome = isWin;
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.Close("PKPanel");
  panels.Open<PKEndPanel>(outcome);
}

void PKPanel::OnClickLike() {
  engine::Button* like = likeBtn.Get();
  if (!like || !like->interactable) return;
  AnalyticsController::OpenUIEvent("PK点赞");
  like->interactable = false;
  ModeScreens::After(this, kLikeRest, engine::Action::Lambda(this, [this] {
                       if (auto* button = likeBtn.Get()) button->interactable = true;
                     }));
  KorvoSDK::AudioManager::Instance().Play(AudioName::putong);
  engine::GameObject* original = likeTemplate.Get();
  if (!original) return;
  engine::GameObject* thumb = engine::Instantiate(*original, panelTransform->gameObject());
  thumb->transform()->SetPosition(original->transform()->position());
  thumb->SetActive(true);
  thumb->transform()->SetLocalEulerZ(static_cast<float>(engine::Random::Range(-20, 20)));
  engine::Handle<engine::GameObject> rising = thumb;
  // Tied to the thumb and without the panel's TweenId, so thumbs in the air keep rising when
  // FinishMatch kills the panel's tweens.
  engine::Sequence* flight = engine::Tweens::NewSequence()->SetLink(thumb);
  flight->Insert(0, engine::DOScale(thumb->transform(), 1.5f, 0.3f));
  flight->Insert(0, engine::DOLocalMoveY(thumb->transform(), 500, 2)->SetRelative());
  if (auto* image = thumb->GetComponent<engine::Image>()) flight->Insert(0.2f, engine::DOFade(image, 0.2f, 2));
  // With an image the fade ends last, at 0.2 + 2 = 2.2 s, after the rise at 2 s, so the thumb is
  // destroyed then.
  flight->OnComplete(engine::Action::Lambda(thumb, [rising] {
    if (auto* gone = rising.Get()) engine::Destroy(gone);
  }));
}

// The sounds hang on the animation's start, so one queued behind another is heard when its turn
// comes.
void PKPanel::OnMyCatStart(engine::SkeletonTrackEntry entry) {
  if (entry.animationName == "eat_happy") CatVoice::Meow();
  if (entry.animationName == "eat_cold") KorvoSDK::AudioManager::Instance().Play(AudioName::mao_len);
}
