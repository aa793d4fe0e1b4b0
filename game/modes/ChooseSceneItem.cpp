/*
 * Shows one scene tile with its name, highlight and lock, and plays the flip that unlocks it. The
 * flip is a single tween sequence registered under the tile's own id, which lets OnDestroy stop
 * it. Its end selects the tile and then reports back to the caller.
 */
#include "game/modes/ChooseSceneItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/progression/LocalText.h"

void ChooseSceneItem::Start() {
  if (auto* label = sceneName.Get()) label->SetText(LocalText::Get(sceneId));
  if (auto* lock = lockNode.Get()) lock->SetActive(false);
}

// Ends a flip still in progress, whose steps work on this tile's transform.
void ChooseSceneItem::OnDestroy() { engine::Tweens::Kill(engine::TweenId(this)); }

void ChooseSceneItem::OnChoose(bool chosen) {
  if (auto* highlight = chooseNode.Get()) highlight->SetActive(chosen);
}

void ChooseSceneItem::OnUnlcok(engine::Action done) {
  // The turn about the vertical axis, drawn flat as the tile's width going to nothing and back.
  engine::Transform* tile = transform();
  auto width = [tile] { return tile->localScale().x; };
  // Only x is replaced; y and z are read afresh at each step, so the tile keeps its height.
  auto setWidth = [tile](const float& x) {
    engine::Vector3 s = tile->localScale();
    tile->SetLocalScale({x, s.y, s.z});
  };
  engine::Tweens::NewSequence()
      ->SetId(engine::TweenId(this))
      ->SetLink(this)
      ->Append(engine::Tweens::To<float>(this, width, setWidth, 0.0f, kFlipTime))
      ->AppendCallback(engine::Action::Lambda(this,
                                              [this] {
                                                // The lock goes at the moment the width is 0, so the
                                                // player does not see it disappear.
                                                if (auto* lock = lockNode.Get()) lock->SetActive(false);
                                              }))
      ->Append(engine::Tweens::To<float>(this, width, setWidth, 1.0f, kFlipTime))
      ->OnComplete(engine::Action::Lambda(this, [this, done] {
        // The highlight is on before the caller is told, and the callback may be left unset. The
        // whole flip takes twice kFlipTime.
        OnChoose(true);
        if (done.IsSet()) done();
      }));
}

void ChooseSceneItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<ChooseSceneItem>("ChooseSceneItem")
      .Field("sceneId", &ChooseSceneItem::sceneId)
      .Field("chooseNode", &ChooseSceneItem::chooseNode)
      .Field("sceneName", &ChooseSceneItem::sceneName)
      .Field("lockNode", &ChooseSceneItem::lockNode)
      .Field("index", &ChooseSceneItem::index);
}
