#pragma once
// What a window shows when the game cannot go on: a canvas above every other one, dark
// over the whole screen, with the error in the middle. It blocks taps to what lies below.
#include <string>

namespace engine {

void ShowFatalErrorScreen(const std::string& message);

}  // namespace engine
