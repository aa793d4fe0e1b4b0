#pragma once
// The audience of the live-stream room: the viewer count of the live header and its climb
// at the start of the show, the row of viewer avatars that come and go, and the chat list,
// whose oldest bubbles fade once more than three stand beside the newest. A part of
// MainPanel: it works on the panel's `viewerNum`, `peopleNumTxt`, `liveHeadContent` and
// `bubbleContent`.
#include <string>

#include "engine/Delegate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/Tween.h"

class MainPanel;

class LiveAudience {
 public:
  explicit LiveAudience(MainPanel& panel) : panel(panel) {}

  // `viewerNum` as the header shows it.
  void ShowViewers();
  // The count climbs from `viewerNum` to about four thousand; `climbed` runs at the top.
  void ClimbViewers(engine::Action climbed);
  void StopClimb();

  // A new avatar at `siblingIndex` of the row (-1: at its end).
  void AddHead(int siblingIndex);
  // A copy of `head` at a random place among the first three of the row, pushing the
  // fifth away; false when the row is gone.
  bool SpawnHead(const engine::ObjectTemplate& head);
  void ClearHeads();

  // A bubble of `kind` (BubbleItem's kinds) saying `text` at the end of the chat.
  void AddBubble(const std::string& text, int kind);
  // All but the newest three bubbles fade.
  void TrimBubbles();
  // The chat placed at once, the new bubble in sight.
  void RebuildBubbleList();
  void HideAllBubbles();

 private:
  void RebuildHeadRow();

  MainPanel& panel;
  engine::Handle<engine::Tween> climb;
};
