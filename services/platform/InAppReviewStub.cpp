/*
 * Plays the review flow from a script holding one error code for the request and one for the
 * launch. Each call looks the script up afresh and returns an operation that is completed by a
 * task posted to the main thread. The two calls do not depend on each other here.
 */
#include "services/platform/InAppReviewStub.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/OutsideFile.h"

namespace {

std::optional<InAppReviewStub::Script>& TestScript() {
  static std::optional<InAppReviewStub::Script> script;
  return script;
}

InAppReviewStub::Script CurrentScript() {
  // A script set through SetScript wins over the file until ClearScript.
  if (TestScript()) return *TestScript();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return {};
  const auto path = engine->options().dataDir / InAppReviewStub::kScriptFile;
  auto file = engine::OutsideFile::Read(path, engine::kSmallFileMaxBytes);
  // A missing file is normal and stays silent, unlike one that cannot be read or parsed, which is
  // logged below.
  if (file.status == engine::OutsideFileRead::Status::Missing) return {};
  try {
    // Thrown inside the try so that an unreadable file gets the same warning and default script as
    // a malformed one.
    if (!file.read()) throw std::runtime_error("it " + file.problem);
    return InAppReviewStub::ParseScript(file.text);
  } catch (const std::exception& e) {
    engine::Log::Warning("[Review] " + path.string() + " ignored: " + e.what());
    return {};
  }
}

std::shared_ptr<InAppReviewStub::Operation> CompleteLater(int error) {
  auto op = std::make_shared<InAppReviewStub::Operation>();
  // The task holds its own reference, so the operation outlives a caller that drops it early.
  engine::MainThread::Post([op, error] {
    // Set before isDone, so whoever sees the operation done also finds its result.
    op->error = error;
    op->isDone = true;
  });
  return op;
}

}  // namespace

InAppReviewStub::Script InAppReviewStub::ParseScript(std::string_view text) {
  nlohmann::json j;
  try {
    j = engine::ParseJson(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("not JSON (" + engine::Log::Excerpt(e.what()) + ")");
  }
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  auto read = [&j](const char* key) {
    auto it = j.find(key);
    // An absent key counts as 0, so {"launchError": 3} gives a requestError of 0 and a launchError
    // of 3.
    if (it == j.end()) return 0;
    if (const char* problem = engine::JsonNumberProblem<int>(*it))
      throw std::runtime_error(std::string("\"") + key + "\" " + problem);
    return *engine::JsonNumberAs<int>(*it);
  };
  Script script;
  script.requestError = read("requestError");
  script.launchError = read("launchError");
  return script;
}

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
