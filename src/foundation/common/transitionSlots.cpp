#include "foundation/common/transitionSlots.h"

#include <cstddef>
#include <vector>

#include "runtime/display/group.h"

namespace wz {
namespace {

class Transitions : public Attachment {
 public:
  Handle& operator[](TransIndex transIndex) {
    const auto index = static_cast<std::size_t>(transIndex);
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }

  void cancelAll() {
    for (const Handle& handle : slots_) handle.cancel();
  }

  void release() override { cancelAll(); }

 private:
  std::vector<Handle> slots_;
};

Transitions* slotsOf(Subject obj, int parentLvl) {
  return Subject(objToStoreTrans(obj, parentLvl)).find<Transitions>();
}

}  // namespace

DisplayObject* objToStoreTrans(Subject obj, int parentLvl) {
  DisplayObject* holder = obj.get();
  for (int level = 0; holder && level < parentLvl; ++level) holder = holder->parent();
  return holder;
}

void storeTrans(Subject obj, TransIndex transIndex, const Handle& handle, int parentLvl) {
  DisplayObject* holder = objToStoreTrans(obj, parentLvl);
  if (!holder) return;
  Handle& slot = holder->attach<Transitions>()[transIndex];
  slot.cancel();
  slot = handle;
}

void cancelTrans(Subject obj, TransIndex transIndex, int parentLvl) {
  if (Transitions* slots = slotsOf(obj, parentLvl)) (*slots)[transIndex].cancel();
}

void cancelAllTrans(Subject obj) {
  if (Transitions* slots = obj.find<Transitions>()) slots->cancelAll();
}

bool transActive(Subject obj, TransIndex transIndex, int parentLvl) {
  Transitions* slots = slotsOf(obj, parentLvl);
  return slots && (*slots)[transIndex].active();
}

}  // namespace wz
