#include "services/platform/InAppReviewStub.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

std::optional<InAppReviewStub::Script>& TestScript() {
  static std::optional<InAppReviewStub::Script> script;
  return script;
}

InAppReviewStub::Script CurrentScript() {
  if (TestScript()) return *TestScript();
  InAppReviewStub::Script script;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return script;
  std::ifstream in(engine->options().dataDir / InAppReviewStub::kScriptFile);
  if (!in) return script;
  auto j = nlohmann::json::parse(in, nullptr, false);
  auto read = [&j](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), -1000, 1000)) : 0;
  };
  if (j.is_object()) {
    script.requestError = read("requestError");
    script.launchError = read("launchError");
  }
  return script;
}

std::shared_ptr<InAppReviewStub::Operation> CompleteLater(int error) {
  auto op = std::make_shared<InAppReviewStub::Operation>();
  engine::MainThread::Post([op, error] {
    op->error = error;
    op->isDone = true;
  });
  return op;
}

}  // namespace

std::shared_ptr<InAppReviewStub::Operation> InAppReviewStub::RequestReviewFlow() {
  engine::Log::Info("[Review] 请求评价流程");
  return CompleteLater(CurrentScript().requestError);
}

std::shared_ptr<InAppReviewStub::Operation> InAppReviewStub::LaunchReviewFlow() {
  engine::Log::Info("[Review] 展示评价窗口");
  return CompleteLater(CurrentScript().launchError);
}

void InAppReviewStub::SetScript(const Script& script) { TestScript() = script; }
void InAppReviewStub::ClearScript() { TestScript().reset(); }
