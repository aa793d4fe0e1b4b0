#pragma once
// The preferences store behind PlayerPrefs: loaded at first use, written when changed on
// Save, on focus loss and on quit.
#include "engine/Engine.h"
#include "engine/SaveFile.h"

namespace engine {

class Preferences : public EngineSystem {
 public:
  Preferences();
  SaveFile& file() { return file_; }
  void MarkChanged() { changed_ = true; }
  bool Save();

  void OnFocusChanged(bool focused) override {
    if (!focused) Save();
  }
  void OnQuit() override { Save(); }

 private:
  SaveFile file_;
  bool changed_ = false;
};

}  // namespace engine
