#pragma once
// What the live-stream room asks of a made food it puts on the streamer's desk or into the
// settlement photo. The food components of the workshops (the drink cup, the burger, the
// pizza, the skewer) implement it; the room finds it on the object it placed.
class DeskFood {
 public:
  virtual ~DeskFood() = default;
  // The desk slot the item reports when it is finished.
  virtual void SetDeskIndex(int index) = 0;
  // On the desk: ready to be dragged to the streamer's mouth.
  virtual void StartOnDesk() = 0;
  // In a picture: no drag and no trigger contact.
  virtual void ShowAsPicture() = 0;
};

// The drink cup, which may also stand on the desk as the bonus cup behind a rewarded ad.
class DeskCup : public DeskFood {
 public:
  // Armed like a desk cup, reporting `deskIndex`, behind its ad button.
  virtual void AdInit(int deskIndex) = 0;
};
