/*
 * Asks hosts from the settings whether the network is there, either by waiting for the answer or
 * through a callback.
 */
#include "foundation/common/networkProbes.h"

#include <utility>

#include "foundation/settings.h"
#include "runtime/net/network.h"
#include "runtime/runtime.h"

namespace wz {

bool NetworkProbes::testConnection(Ms timeout) const {
  const std::string& host = settings_.hosts.connection;
  return !host.empty() && runtime_.network().probeNow(host, timeout);
}

void NetworkProbes::testIsReachable(std::function<void(bool)> func) {
  stopTestIsReachable();
  const std::string& host = settings_.hosts.reachability;
  // Calls `func` before returning, so callers must be ready for an immediate answer.
  if (host.empty()) return func(true);
  reachability_ = runtime_.network().probe(*this, host, kTimeout, std::move(func));
}

void NetworkProbes::testOnThisPlatform(std::function<void(bool)> func) {
  // On Android this waits up to kTimeout and answers before it returns. A missing host means false
  // here, but true on the other path.
  if (settings_.getStoreAndPlatform().platform == Platform::android) return func(testConnection());
  testIsReachable(std::move(func));
}

}  // namespace wz
