#pragma once

#include "level_engine/block.h"
#include "runtime/core/time.h"

namespace wz {

// A tap tips it over, which reverses its level's controlled axles and works its hatches. It answers only while its
// level is the one in play.
class Lever : public Block {
 public:
  Lever(Spawn spawn, const CreateBlockArgs& args);

  // Degrees: where the stick is, or is going.
  float targetRot() const { return targetRot_; }

  std::vector<DisplayObject*> getFrontObjects() override { return {stickBody_.get()}; }
  void reset() override;

 private:
  void addPictures();
  void addBodies();
  void onTapped();
  void haveCharacterReact();
  void leverFlip();

  Ref<DisplayObject> stick_;
  Ref<DisplayObject> cap_;
  Ref<DisplayObject> stickBody_;  // outside the lever, since a body needs chapter coordinates
  float targetRot_ = 0;
  Ms prevTouchTime_;
};

}  // namespace wz
