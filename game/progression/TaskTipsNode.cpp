/*
 * Binds the panel's backdrop and fills its "bg" card; without a current request the card stays
 * untouched.
 */
#include "game/progression/TaskTipsNode.h"

#include "game/progression/RequestCard.h"
#include "game/progression/SceneLookup.h"

void TaskTipsNode::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  if (auto row = RequestCard::Current()) RequestCard::Show(SceneLookup::Object(Root(), "bg"), *row);
}
