#pragma once

#include "level_engine/blockRoles.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

// Carries the character straight up, once, and scrolls the chapter along. The block is only the platform's body: its
// pictures hang in front of the grid, and outlive the levels that it passes.
class Lift : public LiftBlock {
 public:
  Lift(Spawn spawn, const CreateBlockArgs& args);

  std::vector<DisplayObject*> getFrontObjects() override { return {rope_.get()}; }
  void startLifting() override;
  void func_enterFrameFunctions() override { liftAdjustChapter(); }

 private:
  void addPictures();
  void playRideSounds();
  void scrollChapter(float distance, Ms time);
  void moveChapterTo(float y, Ms time, Ms delay, Callback then = {});
  void liftAdjustChapter();
  void arrive();

  const int totalCells_;
  Ref<Group> rope_;
  float targetY_ = 0;
  bool isRiding_ = false;
  bool endInSameLevel_ = false;
};

}  // namespace wz
