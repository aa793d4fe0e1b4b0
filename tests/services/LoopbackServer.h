#pragma once
// An HTTP server on 127.0.0.1 and a free port, run by the test on its own thread, that
// records every request it receives. Handlers run on the server's threads.
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_testing {

class LoopbackServer {
 public:
  struct Received {
    std::string method, path, query, body;
    httplib::Headers headers;
    std::string Header(const std::string& name) const;
  };

  LoopbackServer();
  ~LoopbackServer();

  httplib::Server& server() { return server_; }
  // Starts listening; register the handlers first.
  void Start();
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Received> Requests() const;

  // A base on which nothing listens: connections are refused at once.
  static std::string UnreachableBase();

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Received> requests_;
};

}  // namespace services_testing
