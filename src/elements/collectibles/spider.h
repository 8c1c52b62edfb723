#pragma once

#include "elements/collectibles/b_bug.h"

namespace wz {

class Sprite;

// Bobs on its thread in front of its web. Touched, it drops out of sight and leaves the web behind.
class Spider : public Bug {
 public:
  Spider(Spawn spawn, const CreateBlockArgs& args);

  void initBlockInMatrix() override;

 private:
  void flee() override;
  // At which the thread just reaches a body that hangs so far down.
  float threadScaleFor(float bodyY) const { return bodyY / thread_->height(); }

  Ref<Group> spiderGr_;
  Ref<DisplayObject> thread_;
  Ref<Group> bodyGr_;
  Ref<Sprite> sprite_;
  float swingYBot_;
};

}  // namespace wz
