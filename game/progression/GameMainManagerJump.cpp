/*
 * Instantiates the jump overlay under the tips canvas, or with a null parent when that canvas is
 * not found, and hands the callback to its JumpPanel.
 */
#include "engine/GameObject.h"
#include "framework/resource/Loader.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"

void GameMainManager::ShowJumpPanel(engine::Action onOpened) {
  engine::GameObject* layer = engine::GameObject::FindGlobal("CanvasRoot/CanvasTips");
  engine::GameObject* overlay =
      ResourceFramework::Loader::Instantiate(JumpPanel::kLayoutPath, layer ? layer->transform() : nullptr);
  if (auto* jump = overlay->GetComponent<JumpPanel>()) jump->Init(std::move(onOpened));
}
