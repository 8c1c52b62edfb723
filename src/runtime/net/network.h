#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/handleList.h"
#include "runtime/core/time.h"

namespace wz {

class Connections;
class Runtime;
class Transfer;

struct HttpRequest {
  std::string address;
  Ms timeout = 5s;                 // real time, from the name lookup to the last byte
  std::size_t maxBytes = 1 << 20;  // a longer answer is a failure
};

struct HttpResponse {
  int status = 0;  // 0 when no whole answer came: no connection, a bad certificate, too slow, too long
  std::string body = {};
  std::string address = {};  // where the redirects ended

  bool ok() const { return status == 200; }
};

struct DownloadResponse {
  int status = 0;
  bool saved = false;
};

// HTTP and connection probes. Answers come in a later tick, never from inside the call and never after their owner has
// gone. Only web addresses are followed, and certificates are verified. Until the first call it has loaded nothing and
// opened no socket.
class Network {
 public:
  explicit Network(Runtime& runtime);
  ~Network();

  Handle request(const Owner& owner, const HttpRequest& request, std::function<void(HttpResponse)> listener);
  // Saves an answer of status 200 under that name in the temporary folder.
  Handle download(const Owner& owner, const HttpRequest& request, std::string fileName,
                  std::function<void(const DownloadResponse&)> listener);

  // Opens a TCP connection to "name" (port 80) or "name:port" and closes it. The time-out includes the name lookup.
  Handle probe(const Owner& owner, const std::string& host, Ms timeout, std::function<void(bool connected)> listener);
  // The same, holding the thread until it knows.
  bool probeNow(const std::string& host, Ms timeout);

  // Answers that are still awaited.
  int pendingCount() const { return pending_.count(); }
  void tick();

 private:
  struct Pending {
    std::unique_ptr<Transfer> transfer;
    std::function<void(Transfer&)> listener;
  };

  Connections& connections();

  Runtime& runtime_;
  std::unique_ptr<Connections> connections_;
  HandleList<Pending> pending_;
};

}  // namespace wz
