#pragma once
// Showing and hiding a canvas group, and a saved-date day test.
#include <string>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class CanvasGroup;
}

namespace KorvoSDK {

class Helper {
 public:
  // Shown: opaque, interactable and blocking raycasts; hidden: none of these.
  static void SetActive(engine::CanvasGroup* group, bool show);
  // Whole days between now and the date saved under `key` (yesterday when none is saved).
  static int IsNewDay(const std::string& key);
  // Saves today's date (time 00:00) under `key`.
  static void SetNewDay(const std::string& key);
  static void DOJump(engine::RectTransform* /*rect*/, engine::Vector3 /*to*/) {}
  static void DOEndJump(engine::RectTransform* /*rect*/, engine::Vector3 /*to*/) {}
};

}  // namespace KorvoSDK
