#pragma once
// The audience of the live-stream room: the viewer count of the live header, which climbs
// to about four thousand at the start of the show and then wobbles every few seconds, with
// the header's blinking red dot; the row of viewer avatars that come and go; and the chat
// list, whose oldest bubbles fade once more than three stand beside the newest, with the
// count of show chats, the lines that may turn into coin tips. A part of MainPanel: it
// works on the panel's `peopleNumTxt`, `hongdian`, `liveHeadContent` and `bubbleContent`.
#include <string>

#include "engine/Routine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/Tween.h"

class MainPanel;

class LiveAudience {
 public:
  explicit LiveAudience(MainPanel& panel) : panel(panel) {}

  // The show begins: the count from 0, the dot blinking, four avatars and more coming.
  void Arrive();
  // The avatars go and no more come; the count stays where it is.
  void Leave();
  // The stream is over: the count and the dot stand still, the chat fades, and the next
  // stream counts its show chats afresh.
  void EndStream();
  int ViewerNum() const { return viewerNum; }

  // A bubble of `kind` (BubbleItem's kinds) saying `text` at the end of the chat; older
  // ones fade when `trim`.
  void AddBubble(const std::string& text, int kind, bool trim);
  void HideAllBubbles();
  // One show chat.
  void ChatTick();
  // `n` show chats, a moment apart.
  void AddTipChats(int n);
  int TipChatCount() const { return tipChatCount; }

 private:
  void ShowViewers();
  void ClimbViewers();
  void StartViewerJitter();
  void BlinkDot();
  // A new avatar at `siblingIndex` of the row (-1: at its end).
  void AddHead(int siblingIndex);
  engine::Routine SpawnHeads();
  // A copy of `head` at a random place among the first three of the row, pushing the
  // fifth away; false when the row is gone.
  bool SpawnHead(const engine::ObjectTemplate& head);
  void ClearHeads();
  void RebuildHeadRow();
  engine::Routine TipChats(int n);

  MainPanel& panel;
  int viewerNum = 0;
  int tipChatCount = 0;
  engine::Handle<engine::Tween> climb;
  engine::Handle<engine::Tween> viewerTween;
  engine::Handle<engine::Tween> hongdianBlink;
  engine::RoutineHandle spawnRoutine;
};
