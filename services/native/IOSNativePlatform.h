#pragma once
// The iOS side adds nothing to the base answers.
#include "services/native/NativePlatformBase.h"

class IOSNativePlatform : public NativePlatformBase {};
