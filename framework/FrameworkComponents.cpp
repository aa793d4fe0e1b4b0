/*
 * Registers GameTips and NewText, each through its own static Register.
 */
#include "framework/FrameworkComponents.h"

#include "framework/ui/GameTips.h"
#include "framework/ui/NewText.h"

namespace KorvoSDK {

void RegisterFrameworkComponents() {
  GameTips::Register();
  NewText::Register();
}

}  // namespace KorvoSDK
