#pragma once
// The wall clock the service layer does its calendar arithmetic on: the local time of the
// C library. Tests set a fake one to walk a calendar (midnight, month and year ends).
#include <functional>

#include "engine/DateTime.h"

class LocalClock {
 public:
  static engine::DateTime Now();
  // A clock to read instead of the wall clock; an empty function restores the wall clock.
  static void Set(std::function<engine::DateTime()> clock);
};
