/*
 * Sends HTTP requests on a background thread with curl and reports the results on the main thread.
 * Send copies the request into a Job and hands it to the engine's WebRequestSystem, which starts
 * its worker at the first one. The worker takes jobs from incoming_, configures them, drives them
 * through one multi handle and posts each outcome to the main thread's queue. There
 * WebRequestOperation::Complete stores the result and runs the continuations. Only incoming_ is
 * shared under the mutex.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Larger replies are refused: nothing the game asks for comes near it.
constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request on the worker: curl's handle and everything its options point into.
struct Job {
  WebRequest request;
  std::shared_ptr<WebRequestOperation> operation;  // handed back to the main thread, never read here
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string reply;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Job() {
    // The easy handle goes first because curl does not copy the header list, which must outlive
    // the handle's use of it.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  std::size_t bytes = size * count;
  // The check precedes the append, so a reply of exactly 8388608 bytes passes and one more byte
  // ends it. The flag lets Finish name the cause, as curl would report only a write error.
  if (job->reply.size() + bytes > kMaxReplyBytes) {
    job->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  job->reply.append(data, bytes);
  return bytes;
}

}  // namespace

// The worker thread and its curl multi handle; one per engine, started by the first request.
class WebRequestSystem : public EngineSystem {
 public:
  WebRequestSystem() : queue_(Engine::Get().mainThread()) {}
  ~WebRequestSystem() override {
    if (!worker_.joinable()) return;
    // The order matters: the worker is stopped, woken from its wait and joined before running_ is
    // touched here. Each handle then leaves the multi handle before its job frees it, and the
    // multi handle goes last. Requests still under way end without Complete being called.
    stop_ = true;
    curl_multi_wakeup(multi_);
    worker_.join();
    for (auto& job : running_) curl_multi_remove_handle(multi_, job->easy);
    running_.clear();
    curl_multi_cleanup(multi_);
  }

  void Add(std::unique_ptr<Job> job) {
    if (!worker_.joinable()) {
      GlobalInit();
      multi_ = curl_multi_init();
      if (!multi_) throw std::runtime_error("WebRequest: curl_multi_init failed");
      worker_ = std::thread([this] { Run(); });
    }
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(job));
    }
    // Wakes the worker from curl_multi_poll; without this a new request could wait up to a second.
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    while (!stop_) {
      TakeIncoming();
      int active = 0;
      curl_multi_perform(multi_, &active);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
      // Sleeps until there is network activity, a wakeup or 1000 ms have passed. A wakeup sent
      // before this call makes it return at once, so none is lost.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void TakeIncoming() {
    // Swapping the queue out keeps the lock short, so Add does not wait while requests are
    // configured.
    std::deque<std::unique_ptr<Job>> fresh;
    {
      std::lock_guard lock(mutex_);
      fresh.swap(incoming_);
    }
    for (auto& job : fresh) {
      if (!Configure(*job)) {
        Deliver(*job, 0, "", "cannot set up the request", true);
        continue;
      }
      curl_multi_add_handle(multi_, job->easy);
      running_.push_back(std::move(job));
    }
  }

  // Several options store pointers into the job, namely its error buffer, itself as write target
  // and the request body. The job must therefore keep its address, which it does because only the
  // unique_ptr holding it moves.
  static bool Configure(Job& job) {
    const WebRequest& r = job.request;
    job.easy = curl_easy_init();
    if (!job.easy) return false;
    CURL* e = job.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which is needed in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteReply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    // Seconds become milliseconds, so 5 gives 5000. At 0 the option stays unset and curl puts no
    // limit on the whole transfer.
    if (r.timeout() > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout()) * 1000L);
    if (r.method() == "POST") {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body().data());
      // The explicit size lets the body contain zero bytes; without it curl would measure the body
      // with strlen.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body().size()));
    }
    // curl adds "Expect: 100-continue" to larger posts; the servers we talk to do not need it.
    job.headers = curl_slist_append(job.headers, "Expect:");
    for (const auto& [name, value] : r.headers()) {
      // A line break in a header would start another header: refuse such a request.
      if ((name + value).find_first_of("\r\n") != std::string::npos) return false;
      job.headers = curl_slist_append(job.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
    return true;
  }

  void Finish(CURL* easy, CURLcode code) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if ((*it)->easy != easy) continue;
      std::unique_ptr<Job> job = std::move(*it);
      running_.erase(it);
      curl_multi_remove_handle(multi_, easy);
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      std::string error;
      // Only transport trouble counts as failure here. A 404 reply arrives with CURLE_OK and keeps
      // its status and text, and Complete classifies it.
      if (code != CURLE_OK)
        error = job->tooLarge ? "reply too large" : (job->errorText[0] ? job->errorText : curl_easy_strerror(code));
      bool failed = code != CURLE_OK;
      Deliver(*job, failed ? 0 : status, failed ? "" : std::move(job->reply), std::move(error), failed);
      return;
    }
  }

  void Deliver(Job& job, long status, std::string text, std::string error, bool failed) {
    // The operation is moved into the task, so the worker gives up its reference and the object
    // changes only on the main thread. The lambda is mutable so it can move the strings on.
    queue_.Post([op = std::move(job.operation), status, text = std::move(text), error = std::move(error),
                 failed]() mutable { op->Complete(status, std::move(text), std::move(error), failed); });
  }

  MainThreadQueue& queue_;
  std::thread worker_;
  std::atomic<bool> stop_{false};
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::deque<std::unique_ptr<Job>> incoming_;
  std::deque<std::unique_ptr<Job>> running_;  // worker only
};

WebRequest WebRequest::Get(std::string url) {
  WebRequest r;
  r.method_ = "GET";
  r.url_ = std::move(url);
  return r;
}

WebRequest WebRequest::Post(std::string url, std::string body) {
  WebRequest r;
  r.method_ = "POST";
  r.url_ = std::move(url);
  r.body_ = std::move(body);
  return r;
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
  headers_.emplace_back(std::move(name), std::move(value));
  return *this;
}

WebRequest& WebRequest::SetTimeout(int seconds) {
  timeout_ = seconds < 0 ? 0 : seconds;
  return *this;
}

std::shared_ptr<WebRequestOperation> WebRequest::Send() const {
  auto operation = std::make_shared<WebRequestOperation>();
  auto job = std::make_unique<Job>();
  // The job owns a copy, so the caller may change, resend or destroy the request while this one is
  // running.
  job->request = *this;
  job->operation = operation;
  Engine::Get().System<WebRequestSystem>().Add(std::move(job));
  return operation;
}

// Runs the continuation at once if the result is already there, otherwise stores it for Complete.
// The list has no lock, so register from the main thread, where Complete runs.
void WebRequestOperation::OnCompleted(Action continuation) {
  if (isDone()) {
    Engine::Guard("web request completion", [&] { continuation(); });
    return;
  }
  continuations_.push_back(std::move(continuation));
}

void WebRequestOperation::Complete(long responseCode, std::string text, std::string error, bool transportFailed) {
  // Only the first outcome counts; a repeated call changes nothing.
  if (isDone()) return;
  responseCode_ = responseCode;
  text_ = std::move(text);
  error_ = std::move(error);
  // Transport failure takes precedence, then the status decides: 404 gives ProtocolError, while
  // 200 gives Success.
  result_ = transportFailed ? Result::ConnectionError : responseCode >= 400 ? Result::ProtocolError : Result::Success;
  // The list is moved out before it is run, so a continuation that reaches this operation again
  // cannot disturb the loop.
  auto continuations = std::move(continuations_);
  continuations_.clear();
  for (auto& c : continuations) Engine::Guard("web request completion", [&] { c(); });
}

}  // namespace engine
