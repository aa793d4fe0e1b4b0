/*
 * Defines the accessor around a function-local static, which C++ initialises exactly once even
 * when several threads make the first call together.
 */
#include "framework/audio/AudioManager.h"

namespace KorvoSDK {

AudioManager& AudioManager::Instance() {
  static AudioManager instance;
  return instance;
}

}  // namespace KorvoSDK
