#pragma once

enum class VibrateType {
  Short = 0,   // 30 ms
  Medium = 1,  // 100 ms
  Long = 2,    // 500 ms
};
