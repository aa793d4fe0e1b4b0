#pragma once
// HTTP requests (libcurl). A request is sent by one worker thread per engine, several at
// once; its result is handed over on the main thread at the top of a later frame, so no
// frame waits for the network.
//
//   auto op = engine::WebRequest::Get(url).SetTimeout(5).Send();
//   op->OnCompleted(engine::Action::Lambda(this, [op] { ... op->responseCode() ... }));
//
// Only http and https URLs are followed; redirects are not. An operation whose engine is
// destroyed before the answer never completes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Routine.h"

namespace engine {

class WebRequestOperation;

class WebRequest {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body);

  // Headers go out in the order they were set; a later one of the same name adds a line.
  WebRequest& SetRequestHeader(std::string name, std::string value);
  // Seconds for the whole exchange; 0 waits for ever.
  WebRequest& SetTimeout(int seconds);

  const std::string& method() const { return method_; }
  const std::string& url() const { return url_; }
  const std::string& body() const { return body_; }
  const Headers& headers() const { return headers_; }
  int timeout() const { return timeout_; }

  // Main thread, with an engine running.
  std::shared_ptr<WebRequestOperation> Send() const;

 private:
  std::string method_, url_, body_;
  Headers headers_;
  int timeout_ = 0;
};

class WebRequestOperation : public YieldInstruction {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  // Main-thread reads; valid once isDone.
  bool isDone() const { return result_ != Result::InProgress; }
  Result result() const { return result_; }
  // The HTTP status, 0 when none was received (no connection, time-out).
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }
  // What went wrong on the transport ("" when an answer came).
  const std::string& error() const { return error_; }

  // Runs `continuation` on the main thread once done (at once when it already is).
  void OnCompleted(Action continuation);
  bool KeepWaiting() const override { return !isDone(); }

  // Called by the worker's hand-over on the main thread.
  void Complete(long responseCode, std::string text, std::string error, bool transportFailed);

 private:
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string text_, error_;
  std::vector<Action> continuations_;
};

}  // namespace engine
