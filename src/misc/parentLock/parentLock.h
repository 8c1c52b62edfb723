#pragma once

#include <functional>

#include "runtime/display/group.h"

namespace wz {

class Common;
class LockPanel;

struct ParentLockRequest {
  Group& groupToInsert;  // as a rule the screen; if it goes first, no answer comes
  // Called once, as the lock closes: true only when the named digit was held long enough.
  std::function<void(bool passed)> returnFunc;
};

// The grown-ups' gate: a panel that names a digit in words and wants it held down. The navigation owns the app's only
// one. Whoever opens it checks `settings.parentsGate` first, plays the sound, and closes it on the device's back key.
class ParentLock {
 public:
  explicit ParentLock(Common& common) : common_(common) {}

  // False, changing nothing, while it is open.
  bool show(ParentLockRequest request);
  // From `show` until the answer has been given.
  bool isOpen() const;
  // Closes an open lock with the answer false.
  void onExitTouched();

  // Null while it is closed.
  const LockPanel* panel() const;

 private:
  Common& common_;
  Ref<LockPanel> panel_;
};

}  // namespace wz
