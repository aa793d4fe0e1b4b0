/*
 * Runs an httplib server on its own thread and keeps a copy of each request it logs. Start() binds
 * the port before the thread exists, so Base() is valid once it returns, and waits until the
 * server runs. The mutex guards the request list, which server threads fill while the test reads
 * it.
 */
#include "LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace services_testing {

std::string LoopbackServer::Received::Header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? "" : it->second;
}

LoopbackServer::LoopbackServer() {
  // One request per connection, so stopping never waits for an idle keep-alive.
  server_.set_keep_alive_max_count(1);
  server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
    std::lock_guard lock(mutex_);
    std::string query;
    // Rebuilt from the decoded parameters, not the raw query string: a = 1 and b = 2 give
    // "a=1&b=2".
    for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
    requests_.push_back({req.method, req.path, query, req.body, req.headers});
  });
}

LoopbackServer::~LoopbackServer() {
  // Stopping first lets the listening call return, without which the join would wait forever.
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Start() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackServer: no free port on 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LoopbackServer::UnreachableBase() {
  // Bind a port, then close it: nothing listens there for the short life of the test.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the system for a free one, which getsockname then reads back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace services_testing
