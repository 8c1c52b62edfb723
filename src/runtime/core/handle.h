#pragma once

#include <functional>
#include <memory>

#include "runtime/core/ref.h"

namespace wz {

using Callback = std::function<void()>;

// A tween, a timer or a listener. Copies mean the same thing; dropping a handle cancels nothing.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const Owner& owner) : owner_(owner), running_(std::make_shared<bool>(true)) {}

  // False once it has ended, was cancelled or has lost its owner.
  bool active() const { return running_ && *running_ && owner_; }

  // Nothing of it is called after this, even later in the same tick. Harmless when it is not active.
  void cancel() const {
    if (running_) *running_ = false;
  }

 private:
  Ref<const Owner> owner_;
  std::shared_ptr<bool> running_;
};

}  // namespace wz
