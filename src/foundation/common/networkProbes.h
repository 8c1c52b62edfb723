#pragma once

#include <functional>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

class Runtime;
class Settings;

// What the screens ask before they go online. A probe whose host is not set opens no socket and never waits.
class NetworkProbes : public Owner {
 public:
  static constexpr Ms kTimeout = 2s;

  NetworkProbes(Runtime& runtime, const Settings& settings) : runtime_(runtime), settings_(settings) {}

  // Holds the thread until it knows, so ask where a short freeze does no harm. False without a host.
  bool testConnection(Ms timeout = kTimeout) const;

  // Answers once, later; only the latest request is answered. Without a host it cannot tell, and at once says true.
  void testIsReachable(std::function<void(bool reachable)> func);
  void stopTestIsReachable() const { reachability_.cancel(); }

  // The one of the two that suits the platform.
  void testOnThisPlatform(std::function<void(bool online)> func);

 private:
  Runtime& runtime_;
  const Settings& settings_;
  Handle reachability_;
};

}  // namespace wz
