/*
 * Makes each food-making component and the two workshop panels known to the framework by calling
 * their registration functions one after another; nothing here keeps state of its own.
 */
#include "game/making/MakingComponents.h"

#include "framework/panel/PanelTypes.h"
#include "game/making/ChooseBobaItem.h"
#include "game/making/ChooseItem.h"
#include "game/making/CreateCompletePanel.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/Cup.h"
#include "game/making/HoleImage.h"

void RegisterMakingComponents() {
  ChooseItem::RegisterComponent();
  ChooseBobaItem::RegisterComponent();
  HoleImage::RegisterComponent();
  Cup::RegisterComponent();
  KorvoSDK::PanelClass::Register<CreateQuobelPanel>();
  KorvoSDK::PanelClass::Register<CreateCompletePanel>();
}
