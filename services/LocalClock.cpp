/*
 * Hands out the time from a replaceable source, or from the engine's clock while none is set.
 */
#include "services/LocalClock.h"

namespace {
std::function<engine::DateTime()>& Source() {
  static std::function<engine::DateTime()> source;
  return source;
}
}  // namespace

engine::DateTime LocalClock::Now() { return Source() ? Source()() : engine::DateTime::Now(); }

void LocalClock::Set(std::function<engine::DateTime()> clock) { Source() = std::move(clock); }
