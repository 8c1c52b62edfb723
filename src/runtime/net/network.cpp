/*
 * Runs requests and probes over one shared Connections, made at the first of them. Each call puts
 * a Transfer and its listener on the pending list, and tick moves them all on and hands the ended
 * ones to their listeners.
 */
#include "runtime/net/network.h"

#include <utility>

#include "runtime/net/transfer.h"
#include "runtime/runtime.h"
#include "runtime/system/device.h"
#include "runtime/system/files.h"

namespace wz {

Network::Network(Runtime& runtime) : runtime_(runtime) {}

// Members go in reverse order, so the pending transfers end before the connections they refer to.
Network::~Network() = default;

Connections& Network::connections() {
  if (!connections_) connections_ = std::make_unique<Connections>(runtime_.device().trustedCertificates);
  return *connections_;
}

Handle Network::request(const Owner& owner, const HttpRequest& request, std::function<void(HttpResponse)> listener) {
  return pending_.add(owner, {std::make_unique<Transfer>(connections(), request, Transfer::Kind::get),
                              [listener = std::move(listener)](Transfer& ended) { listener(ended.takeResponse()); }});
}

Handle Network::download(const Owner& owner, const HttpRequest& what, std::string fileName,
                         std::function<void(const DownloadResponse&)> listener) {
  return request(owner, what, [this, fileName = std::move(fileName), listener](const HttpResponse& response) {
    // Nothing is written unless the status is 200, so saved is false both for another status and
    // for a failed write.
    listener({response.status, response.ok() && runtime_.files().write(fileName, response.body, Folder::temporary)});
  });
}

Handle Network::probe(const Owner& owner, const std::string& host, Ms timeout, std::function<void(bool)> listener) {
  // The scheme makes the host pass as a web address and gives it port 80 if it names none.
  const HttpRequest request{.address = "http://" + host, .timeout = timeout};
  return pending_.add(owner, {std::make_unique<Transfer>(connections(), request, Transfer::Kind::connect),
                              [listener = std::move(listener)](Transfer& ended) { listener(ended.succeeded()); }});
}

bool Network::probeNow(const std::string& host, Ms timeout) {
  const Transfer transfer(connections(), {.address = "http://" + host, .timeout = timeout}, Transfer::Kind::connect);
  // Advancing moves the other transfers on as well, but their listeners still wait for tick.
  for (connections().advance(); !transfer.hasEnded(); connections().advance()) connections().waitForNews();
  return transfer.succeeded();
}

void Network::tick() {
  // Nothing has been asked for yet, and looking must not load the library.
  if (!connections_) return;
  connections_->advance();
  pending_.forEach([](Pending& pending, const Handle& handle) {
    if (!pending.transfer->hasEnded()) return;
    // Given up before the listener runs, so that an ended transfer is reported once.
    handle.cancel();
    pending.listener(*pending.transfer);
  });
}

}  // namespace wz
