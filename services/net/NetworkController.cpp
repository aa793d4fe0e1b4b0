#include "services/net/NetworkController.h"

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace {

constexpr const char* kContentType = "application/json;charset=utf-8";

void ReadString(const nlohmann::json& j, const char* key, std::string& field) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  field = it->get<std::string>();  // another type throws: not a reply
}

// A whole number that fits; anything else (a text, 200.5, 1e300) is no reply code.
int ReadCode(const nlohmann::json& code) {
  if (!code.is_number_float())
    if (auto value = engine::JsonNumberAs<int>(code)) return *value;
  throw nlohmann::json::type_error::create(302, "the reply code is not a whole number", nullptr);
}

}  // namespace

PendingPtr<std::string> NetworkController::Get(const std::string& url) {
  auto pending = std::make_shared<Pending<std::string>>();
  GetAttempt(url, requestTries, pending);
  return pending;
}

void NetworkController::GetAttempt(std::string url, int triesLeft, PendingPtr<std::string> pending) {
  if (triesLeft <= 0) {
    pending->Complete("");
    return;
  }
  auto op =
      engine::WebRequest::Get(url).SetTimeout(requestTimeout).SetRequestHeader("Content-Type", kContentType).Send();
  std::weak_ptr<engine::WebRequestOperation> weak = op;
  op->OnCompleted(engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [weak, url, triesLeft, pending] {
    auto done = weak.lock();
    if (!done) return;
    if (done->result() != engine::WebRequestOperation::Result::ConnectionError && done->responseCode() == 200) {
      pending->Complete(done->text());
      return;
    }
    if (done->responseCode() != 0)
      engine::Log::Error("请求配置失败，responseCode:" + std::to_string(done->responseCode()));
    else engine::Log::Error("请求配置失败，请检查网络！");
    GetAttempt(url, triesLeft - 1, pending);
  }));
}

void NetworkController::PostRequest(const std::string& url, const std::string& postData, const Headers& headers,
                                    NetworkCompleteCallback callback) {
  PostAttempt(url, postData, headers, requestTries, std::move(callback));
}

void NetworkController::PostAttempt(std::string url, std::string postData, Headers headers, int triesLeft,
                                    NetworkCompleteCallback callback) {
  if (triesLeft <= 0) {
    FinishPost(url, false, "", callback);
    return;
  }
  auto request = engine::WebRequest::Post(url, postData).SetTimeout(requestTimeout);
  request.SetRequestHeader("Content-Type", kContentType);
  for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
  auto op = request.Send();
  std::weak_ptr<engine::WebRequestOperation> weak = op;
  op->OnCompleted(engine::Action::Lambda(
      static_cast<engine::Object*>(nullptr), [weak, url, postData, headers, triesLeft, callback] {
        auto done = weak.lock();
        if (!done) return;
        if (done->result() != engine::WebRequestOperation::Result::ConnectionError && done->responseCode() == 200) {
          FinishPost(url, true, done->text(), callback);
          return;
        }
        engine::Log::Error("post request error,result:" + std::to_string(done->responseCode()));
        PostAttempt(url, postData, headers, triesLeft - 1, callback);
      }));
}

void NetworkController::FinishPost(const std::string& url, bool transported, const std::string& text,
                                   const NetworkCompleteCallback& callback) {
  bool success = transported && CheckRequestData(text).code == 200;
  // The reply may be megabytes over many lines: the log (and the crash reports it feeds)
  // gets a short excerpt.
  if (!success) engine::Log::Error("post error,url:" + url + ",res:" + engine::Log::Excerpt(text));
  callback(success, text);
}

RequestCallbackData NetworkController::CheckRequestData(const std::string& text) {
  try {
    auto j = engine::ParseJson(text);
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the reply is not a JSON object", nullptr);
    RequestCallbackData data;
    ReadString(j, "data", data.data);
    ReadString(j, "message", data.message);
    if (auto it = j.find("code"); it != j.end() && !it->is_null()) data.code = ReadCode(*it);
    return data;
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Warning("JSON解析错误：" + engine::Log::Excerpt(e.what()));
    return {};
  }
}
