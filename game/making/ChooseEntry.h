#pragma once
// What the two kinds of choice-list entries share: showing one step row with its lock,
// coin and ad badges, and the press that buys, unlocks by an ad or chooses the item.
// ChooseItem chooses on a tap; ChooseBobaItem starts a drag on the press.
#include <string>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/making/ChoiceBuckets.h"

class ChooseEntry : public engine::Component {
 public:
  static constexpr const char* kIconPath = "Assets/Quobel/UI/Icon/{0}.png";
  static constexpr const char* kTaskAdPlacement = "任务激励";
  static constexpr const char* kUnlockAdPlacement = "解锁材料";
  // The child that marks the item the customer's order asks for.
  static constexpr const char* kTaskMark = "taskMark";

  // Set in the templates.
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> iconMask;
  engine::Handle<engine::GameObject> chooseDi;
  engine::Handle<engine::GameObject> getNode;
  engine::Handle<engine::GameObject> adsNode;
  engine::Handle<engine::GameObject> lockNode;
  engine::Handle<engine::GameObject> diMask;
  engine::Handle<engine::Text> unlockTxt;
  engine::Handle<engine::Text> priceTxt;
  // The row shown.
  StepRow row;

 protected:
  // Shows `shown`: picture, lock (level too low), badges, price, unlock text.
  void ShowRow(StepRow shown, const std::string& unlockText);
  // The tap or press: a locked entry ignores it; an entry still to be bought opens the
  // purchase popup, one still to be unlocked plays its rewarded ad, any other is chosen.
  void Press();
  // The item is taken: the list entry sends its event.
  virtual void Choose() = 0;
  // The item was just bought or unlocked by an ad.
  virtual void Unlocked() {}

  template <class C>
  static engine::ComponentRegistry::Builder<C> Fields(engine::ComponentRegistry::Builder<C> b) {
    return b.Field("icon", &ChooseEntry::icon)
        .Field("iconMask", &ChooseEntry::iconMask)
        .Field("chooseDi", &ChooseEntry::chooseDi)
        .Field("getNode", &ChooseEntry::getNode)
        .Field("adsNode", &ChooseEntry::adsNode)
        .Field("lockNode", &ChooseEntry::lockNode)
        .Field("diMask", &ChooseEntry::diMask)
        .Field("unlockTxt", &ChooseEntry::unlockTxt)
        .Field("priceTxt", &ChooseEntry::priceTxt);
  }

 private:
  void OpenBuyPanel();
  void PlayUnlockAd();
  // Unlocks `id` for the player; the entry, while it lives, then hides `badge` and takes the item.
  static void Grant(engine::Handle<ChooseEntry> entry, engine::Handle<engine::GameObject> ChooseEntry::*badge, int id);
};
