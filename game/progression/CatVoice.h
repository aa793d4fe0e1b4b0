#pragma once
// The streamer's voice heard in every room it sits in.
class CatVoice {
 public:
  // One of the cat's three meows, picked at random.
  static void Meow();
};
