#include "framework/panel/WindowClose.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelBase.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"

namespace KorvoSDK {

void WindowClose::Play(PanelBase* panel, const std::string& state, float seconds) {
  if (!panel) return;
  if (auto* layout = panel->panelTransform.Get()) {
    if (auto* animator = layout->gameObject()->GetComponent<engine::Animator>()) animator->Play(state);
  }
  // Still blocking the pointer, so taps do not fall through to the screen below.
  if (auto* group = panel->canvasGroup.Get()) group->interactable = false;
  panel->isWindowClosing = true;
  std::string name = panel->PanelName();
  engine::Handle<PanelBase> closing = panel;
  SingleTon<Tools>::Instance().RepeatInterval(
      false, 1, seconds, {}, engine::Action::Lambda(panel, [name, closing] {
        // Only the panel this close began on; one opened anew in the meantime stays.
        auto& panels = PanelController::Instance();
        if (closing && panels.GetPanel(name) == closing.Get() && closing->isWindowClosing) panels.Close(name);
      }));
}

}  // namespace KorvoSDK
