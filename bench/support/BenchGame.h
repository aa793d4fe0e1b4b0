#pragma once
// The real game booted for a benchmark, as a returning player: `streams` streams in (four:
// every stream may go live with the tea alone), far enough up that every workshop's first
// free rows are open, on its main screen, the ads answering at once.
#include <memory>

#include "engine/Engine.h"

struct BenchGameOptions {
  const char* folder = "quobel-bench";  // under the temporary folder, emptied first
  int streams = 4;
  engine::ScreenSize screen{1080, 1920};
  // Texts measured with the glyphs they are drawn with, as a run that draws does.
  bool realFonts = false;
};

std::unique_ptr<engine::Engine> BootReturningPlayer(const BenchGameOptions& options);
