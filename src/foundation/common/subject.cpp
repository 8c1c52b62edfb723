#include "foundation/common/subject.h"

#include "foundation/common/debugLog.h"

namespace wz {

DisplayObject* Subject::getFor(const char* operation) const {
  if (object_ && object_->removed()) mOut(*object_, "{}: called on removed object!", operation);
  return get();
}

}  // namespace wz
