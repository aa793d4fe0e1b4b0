/*
 * Puts the jump overlay on the canvas named by kOverlayParentPath, with no parent if the lookup
 * fails, then starts its JumpPanel.
 */
#include "game/progression/GameMainManagerTransitions.h"

#include "engine/GameObject.h"
#include "framework/resource/Loader.h"
#include "game/progression/JumpPanel.h"

void GameMainManagerTransitions::ShowJumpPanel(engine::Action onOpened) {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kOverlayParentPath);
  engine::GameObject* overlay = ResourceFramework::Loader::Instantiate(JumpPanel::kLayoutPath, layer ? layer->transform() : nullptr);
  // The callback is moved on, so it reaches the panel only here.
  if (auto* jump = overlay->GetComponent<JumpPanel>()) jump->Init(std::move(onOpened));
}
