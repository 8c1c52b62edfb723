#pragma once

#include "foundation/difficulty.h"
#include "runtime/display/group.h"

namespace wz {

class Common;
class Text;

// The castle's name and the difficulty, shown while a game is about to start. It is clear until then.
class ChapterTitle : public Group {
 public:
  ChapterTitle(Spawn spawn, Common& common, Difficulty difficulty);

  void show(int chapter);
  void showAtOnce(int chapter);
  bool isReady() const { return alpha() == 1; }

 private:
  // Answers the y of the name's bottom edge.
  float setChapter(int chapter);

  Common& common_;
  Text* name_ = nullptr;
  Text* difficulty_ = nullptr;
};

}  // namespace wz
