// Feeds arbitrary text to the reader of the data folder's review_script.json; a script it
// accepts answers a review request and launch of the store stand-in over a frame.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "services/platform/InAppReviewStub.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  InAppReviewStub::Script script;
  try {
    script = InAppReviewStub::ParseScript(fuzzing::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  InAppReviewStub::SetScript(script);
  auto request = InAppReviewStub::RequestReviewFlow();
  auto launch = InAppReviewStub::LaunchReviewFlow();
  engine->RunFrames(2);
  InAppReviewStub::ClearScript();
  return request->isDone && launch->isDone ? 0 : (__builtin_trap(), 0);
}
