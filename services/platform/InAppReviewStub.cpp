#include "services/platform/InAppReviewStub.h"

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
  if (j.is_object()) {
    script.requestError = j.value("requestError", 0);
    script.launchError = j.value("launchError", 0);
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
