#pragma once
// The first phase of a stream on the main screen, up to the workshop: the start (the profile
// counts it; the hub's bars, the wheel button and the TV go under the transition overlay),
// the streamer's own line and the intro chat, the customer's request card, which opens the
// create button as it settles, and the way into a workshop. A part of MainPanel: it works
// on the panel's hub and stream nodes.
#include <string>

#include "engine/Routine.h"
#include "engine/ui/Button.h"

class MainPanel;
class DeskStreamer;

class StreamMaking {
 public:
  StreamMaking(MainPanel& panel, DeskStreamer& streamer) : panel(panel), streamer(streamer) {}

  // Under the transition overlay when `withTransition`, else at once (the very first launch,
  // whose TV was never shown).
  void Begin(bool withTransition);
  // `workshop`, a screen of the layer above known by its registered name, opens under the
  // overlay; the create buttons and the chat go, and the request card slides away.
  void LeaveForWorkshop(const std::string& workshop, bool hideTeaButton);

 private:
  void Prepare(bool hideTvAd);
  void ShowStartCreateButton();
  void EnableCreateButton();
  engine::Routine IntroChat();
  void ShowTaskIntro();

  MainPanel& panel;
  DeskStreamer& streamer;
  // The create button currently offered.
  engine::Handle<engine::Button> activeCreateBtn;
  engine::RoutineHandle introRoutine;
};
