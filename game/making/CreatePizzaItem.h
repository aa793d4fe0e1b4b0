#pragma once
// The pizza being made in the pizza workshop: the dough ball tapped and rolled out, a sauce
// ladled on and spread, cheese and topping pieces dropped on, a seasoning shaken over it,
// the crust baked, the pizza cut. The dough, sauce and seasoning play on one skeleton, the
// cut on the cutter's; the pictures stay on the pizza afterwards, so copies of it (the
// desk's, the settlement photo's) show what was made.
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class CreatePizzaItem : public engine::Component {
 public:
  static constexpr const char* kBakedCrust = "Assets/Quobel/UI/Piza/mianbingshu-A.png";

  engine::Handle<engine::Button> miantuan;
  engine::Handle<engine::Image> mianbing;
  engine::Handle<engine::Image> jiangliao;
  engine::Handle<engine::Image> tiaoliao;
  engine::Handle<engine::Transform> zhishiNode;
  engine::Handle<engine::Transform> zhuliaoNode;
  engine::Handle<engine::GameObject> xian;
  engine::Handle<engine::Skeleton> pizzaAnim;
  engine::Handle<engine::Skeleton> qiegeAnim;
  int jiangliaoId = 0, zhishiId = 0, zhuliaoId = 0, tiaoliaoId = 0;
  // Runs when the sauce is spread or the pizza is cut.
  engine::Action pendingCallback;

  void OnDoughClick();
  void OnJiangliaoChoose(int id);
  void OnPlayJiangliaoAnim(engine::Action callback);
  void OnZhishiChoose(int id);
  void OnZhuliaoChoose(int id);
  void OnTiaoliaoChoose(int id);
  void OnQiege(engine::Action callback);
  void ChangeMianbing();
  void OnAnimEnd(engine::SkeletonTrackEntry entry);
  // A clip of the dough, sauce or seasoning skeleton is still playing.
  bool Playing() const;

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  void Play(const engine::Handle<engine::Skeleton>& skeleton, const std::string& clip);
  void ScatterPieces(const engine::Handle<engine::Transform>& node, int id);
  void RunPending();
};
