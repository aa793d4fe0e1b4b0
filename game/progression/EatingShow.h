#pragma once
// The second phase of a stream: the eating show on the main screen's desk. The made food
// and the bonus cup stand on the desk, the request's reward is paid a second in, viewers
// chat every five seconds, and the finished items are counted until the stream may end,
// four seconds after the last one it waits for: not while a sponsored food stands uneaten,
// nor, once the bonus cup was opened, before it is drunk. A part of MainPanel.
#include "engine/tween/Tween.h"
#include "game/progression/StreamDesk.h"

class MainPanel;
class DeskStreamer;
class LiveAudience;

class EatingShow {
 public:
  EatingShow(MainPanel& panel, DeskStreamer& streamer, LiveAudience& audience)
      : panel(panel), streamer(streamer), audience(audience), items(panel, streamer) {}

  // A new stream: nothing sponsored or taken yet.
  void Reset();
  void Start();
  // The desk item at `index` is drunk or eaten up.
  void OnDeskItemEnd(int index);
  // The sponsor offer's answer: the food `id`, 0 when declined.
  void PlaceSponsorFood(int id);
  void OnSponsorFoodEaten();
  // The bonus cup's ad was watched: the stream now waits for the cup.
  void OnAdDrinkTaken();
  // The desk cleared, the counts, the chat and a pending end gone.
  void End();
  // The first stream's hand, pointing from the desk to the mouth, goes.
  void StopDragHand() { items.StopDragHand(); }

  int DeskItemCount() const { return deskItemCount; }
  // Of the last sponsor offer's answer, 0 when declined: what the settlement shows.
  int SponsorFoodId() const { return sponsorFoodId; }
  bool SponsorFoodPlaced() const { return sponsorFoodPlaced; }
  bool SponsorFoodEaten() const { return sponsorFoodEaten; }
  bool AdDrinkTaken() const { return adDrinkTaken; }
  bool Chatting() const { return static_cast<bool>(chatTween); }

 private:
  void CheckTaskComplete();
  void OnDeskItemFinished();
  void ScheduleEnd(bool keep);

  MainPanel& panel;
  DeskStreamer& streamer;
  LiveAudience& audience;
  StreamDesk items;
  int finishedCount = 0;
  int deskItemCount = 0;
  // The sponsored food goes to this item's slot.
  int lastDeskIndex = 2;
  int sponsorFoodId = 0;
  bool sponsorFoodPlaced = false;
  bool sponsorFoodEaten = false;
  bool adDrinkTaken = false;
  engine::Handle<engine::Tween> chatTween;
  engine::Handle<engine::Tween> endTween;
};
