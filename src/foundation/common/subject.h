#pragma once

#include "runtime/display/displayObject.h"

namespace wz {

// The display object that an operation acts on, given as a reference, a pointer or a Ref. An operation on an object
// that is gone does nothing. For arguments only: keep a Ref.
class Subject {
 public:
  Subject(DisplayObject& object) : object_(&object) {}
  Subject(DisplayObject* object) : object_(object) {}
  template <class T>
  Subject(const Ref<T>& object) : object_(object.get()) {}

  // Null when the object is gone.
  DisplayObject* get() const { return object_ && !object_->removed() ? object_ : nullptr; }
  // The same, but a removed object leaves a line in the debug log.
  DisplayObject* getFor(const char* operation) const;

  template <class T>
  T* find() const {
    return get() ? object_->find<T>() : nullptr;
  }

 private:
  DisplayObject* object_;
};

}  // namespace wz
