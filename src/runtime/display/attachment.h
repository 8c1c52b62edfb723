#pragma once

namespace wz {

// State that another part of the program hangs on a display object: a body, transition slots, a sound table.
class Attachment {
 public:
  Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  virtual ~Attachment() = default;

  // Called once, as soon as the attachment is detached or its object removed; the memory lasts to the end of the tick.
  virtual void release() {}
};

// Told whenever an object's x, y or rotation is written, which is how its body follows.
class TransformListener {
 public:
  virtual void onTransformWritten() = 0;

 protected:
  ~TransformListener() = default;
};

}  // namespace wz
