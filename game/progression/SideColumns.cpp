#include "game/progression/SideColumns.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "game/progression/MainPanel.h"

namespace {
// Of a slide and of the fade back in.
constexpr float kMoveTime = 0.5f;
}  // namespace

void SideColumns::KeepHomes() {
  if (auto* left = panel.leftNode.Get()) leftHome = left->transform()->localPosition();
  if (auto* right = panel.rightNode.Get()) rightHome = right->transform()->localPosition();
}

// The columns stand at the screen's edges, so away is outwards: left goes left, right goes
// right (inwards they would end on top of the streamer being dressed).
void SideColumns::Slide(float away) {
  auto slide = [](engine::CanvasGroup* column, engine::Vector3 to) {
    if (!column) return;
    engine::Tweens::Kill(column->transform());
    engine::DOLocalMove(column->transform(), to, kMoveTime);
  };
  slide(panel.leftNode.Get(), leftHome - engine::Vector3{away, 0, 0});
  slide(panel.rightNode.Get(), rightHome + engine::Vector3{away, 0, 0});
}

void SideColumns::Hide() {
  for (auto* column : {panel.leftNode.Get(), panel.rightNode.Get()}) {
    if (!column) continue;
    column->alpha = 0;
    column->gameObject()->SetActive(false);
  }
}

void SideColumns::FadeIn() {
  for (auto* column : {panel.leftNode.Get(), panel.rightNode.Get()}) {
    if (!column) continue;
    column->gameObject()->SetActive(true);
    engine::DOFade(column, 1.0f, kMoveTime);
  }
}
