#pragma once
// The game's HTTP client for the maker's server: GET and POST, `requestTimeout` seconds per
// attempt, `requestTries` attempts. Success is HTTP 200 (and, for a POST, reply code 200).
// Requests start and complete on the main thread; the waiting happens on the engine's
// worker, so several may be pending at once.
//
// Replies are handed on as they came: the JSON reader decodes their escapes.
#include <string>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "services/net/Pending.h"
#include "services/net/RequestCallbackData.h"

// (success, reply text); the text is "" after the last failed attempt.
using NetworkCompleteCallback = engine::Delegate<bool, std::string>;

class NetworkController {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  static inline int requestTimeout = 5;
  static inline int requestTries = 2;

  // The reply text, or "" when every attempt failed.
  static PendingPtr<std::string> Get(const std::string& url);
  // The callback runs once, when the request is over.
  static void PostRequest(const std::string& url, const std::string& postData, const Headers& headers,
                          NetworkCompleteCallback callback);
  // The empty record (code 0) when the text is no valid reply.
  static RequestCallbackData CheckRequestData(const std::string& text);

 private:
  static void GetAttempt(std::string url, int triesLeft, PendingPtr<std::string> pending);
  static void PostAttempt(std::string url, std::string postData, Headers headers, int triesLeft,
                          NetworkCompleteCallback callback);
  static void FinishPost(const std::string& url, bool transported, const std::string& text,
                         const NetworkCompleteCallback& callback);
};
