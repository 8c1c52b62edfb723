#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/runtime/scratchFolder.h"

struct ssl_ctx_st;

namespace wz {

class Hand;

struct Reply {
  std::string body = {};
  int status = 200;
  std::string location = {};  // of a redirect
  bool stalls = false;        // never answers
};

// A real HTTPS server on 127.0.0.1, with a certificate of its own for that address.
class TestServer {
 public:
  TestServer();
  ~TestServer();

  // "127.0.0.1:port"
  const std::string& host() const { return host_; }
  std::string address(const std::string& path) const { return "https://" + host_ + path; }
  // The file that a client must trust.
  std::string certificate() const { return folder_.path() + "/server.pem"; }

  // Whatever the query. Any other path is a 404.
  void serve(const std::string& path, Reply reply);
  // The paths asked for so far, with their queries.
  std::vector<std::string> requests() const;

 private:
  void makeCertificate();
  void acceptAll();
  void answer(int socket);

  ScratchFolder folder_;
  std::shared_ptr<ssl_ctx_st> tls_;
  int listener_;
  std::string host_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::thread acceptor_;
};

// A port of this machine that refuses every connection.
inline constexpr const char* kDeadHost = "127.0.0.1:1";

// Ticks until `done`, giving other threads real time to work. Fails the test after a minute.
void awaitRealWorld(Hand& hand, const std::function<bool()>& done);

}  // namespace wz
