/*
 * Allows one lock panel at a time, using the reference to the panel as the open state, so no
 * separate flag can disagree with it.
 */
#include "misc/parentLock/parentLock.h"

#include "misc/parentLock/lockPanel.h"

namespace wz {

bool ParentLock::show(ParentLockRequest request) {
  if (isOpen()) return false;
  panel_ = request.groupToInsert.add<LockPanel>(common_, std::move(request.returnFunc));
  return true;
}

bool ParentLock::isOpen() const { return panel() != nullptr; }

void ParentLock::onExitTouched() {
  if (panel_) panel_->onExitTouched();
}

const LockPanel* ParentLock::panel() const { return panel_.get(); }

}  // namespace wz
