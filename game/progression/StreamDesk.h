#pragma once
// The main screen's desk during the eating show. The stream's items stand at the desk's
// fixed slots ("pos1" to "pos3") as children of the desk itself, so the stream's end takes
// them away with it; in the first stream a hand shows the way from the desk to the mouth;
// the sponsored food flies in to the slot of the item it follows. Held by the eating show
// (EatingShow); it works on MainPanel's `desk`, `dragHand` and `dragTarget`.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

class MainPanel;
class DeskStreamer;

class StreamDesk {
 public:
  StreamDesk(MainPanel& panel, DeskStreamer& streamer) : panel(panel), streamer(streamer) {}

  // The made drink at "pos1" and the stream's second food at "pos2": the food of the live
  // type when it was made, else a second drink (always in the first stream).
  void PlaceItems();
  // A cup at "pos3" that a rewarded ad opens; not one of the counted items.
  void PlaceBonusCup();
  // The sponsored food `id` flies from the middle of the screen to the slot of desk index
  // `index` (the last finished item's), her mouth closed while it flies; false when there
  // is no such food or slot, and nothing flies.
  bool BringSponsorFood(int id, int index);
  // Everything placed on the desk goes; the desk's own children stay.
  void Clear();
  // The hand moves from where it stands to the mouth, again and again.
  void LoopDragHand();
  void StopDragHand();

 private:
  engine::Transform* Slot(const std::string& slot) const;
  engine::Transform* IndexSlot(int index) const;
  engine::GameObject* Place(engine::GameObject* item, const std::string& slot, float scale);
  engine::GameObject* PlaceCupCopy(const std::string& slot, int index);
  static void StartOnDesk(engine::GameObject* item, int index);

  MainPanel& panel;
  DeskStreamer& streamer;
  engine::Handle<engine::Tween> dragHandLoop;
};
