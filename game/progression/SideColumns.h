#pragma once
// The main screen's two side columns of feature buttons. They slide out to the screen's
// edges while the dress-up screen is open and back afterwards, always to fixed places from
// where the hub shows them, so a slide cut short by the next one cannot shift them; a
// stream hides them at once and the hub fades them back in (slides and fade 0.5 s). A part
// of MainPanel: it moves the panel's `leftNode` and `rightNode`.
#include "engine/Math.h"

class MainPanel;

class SideColumns {
 public:
  explicit SideColumns(MainPanel& panel) : panel(panel) {}

  // Where the columns stand on the hub, once the layout is ready.
  void KeepHomes();
  // Both columns slide `away` units outwards from their homes (0: home).
  void Slide(float away);
  // Invisible and hidden at once.
  void Hide();
  // Shown, and faded to full.
  void FadeIn();

 private:
  MainPanel& panel;
  engine::Vector3 leftHome{}, rightHome{};
};
