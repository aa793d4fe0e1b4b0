/*
 * Builds the fatal error screen out of ordinary engine objects: a root canvas with a scaler, a
 * full-size backdrop, then a title and the message as text. Stretch places them by anchors alone,
 * so the layout follows the window size.
 */
#include "debug/FatalErrorScreen.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 32000;  // the debug console sits at 1000

RectTransform* Stretch(GameObject* go, Vector2 min, Vector2 max) {
  RectTransform* rect = go->rectTransform();
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  // With a zero size delta and offset the rect is exactly the area between its anchors.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

Text* AddText(GameObject* parent, const char* name, std::string text, int size, Vector2 min, Vector2 max, Color colour,
              TextAnchor alignment) {
  auto* go = GameObject::Create(name, parent, true);
  Stretch(go, min, max);
  auto* label = go->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = colour;
  label->alignment = alignment;
  label->richText = false;  // file names and messages are shown as they are
  label->raycastTarget = false;
  return label;
}

}  // namespace

void ShowFatalErrorScreen(const std::string& message) {
  auto* root = GameObject::Create("FatalError", nullptr, true);
  // Keeps the screen up if another scene is loaded afterwards.
  root->DontDestroyOnLoad();
  Stretch(root, {0, 0}, {1, 1});
  root->AddComponent<Canvas>()->sortingOrder = kAboveEverything;
  root->AddComponent<CanvasScaler>();
  auto* backdrop = GameObject::Create("Backdrop", root, true);
  Stretch(backdrop, {0, 0}, {1, 1});
  backdrop->AddComponent<Image>()->color = {0.12f, 0.07f, 0.06f, 1};
  // Title and message are aligned towards the gap between them, 0.57 to 0.6 of the height, so long
  // text grows away from it.
  AddText(root, "Title", "游戏无法继续\nThe game cannot go on", 64, {0.08f, 0.6f}, {0.92f, 0.74f},
          {1.0f, 0.78f, 0.35f, 1}, TextAnchor::LowerCenter);
  AddText(root, "Message", message, 36, {0.08f, 0.2f}, {0.92f, 0.57f}, {1, 1, 1, 1}, TextAnchor::UpperCenter);
}

}  // namespace engine
