#pragma once

#include "runtime/display/displayObject.h"

namespace wz {

// A chapter's songs: its only one in a loop, or several by turns. It draws nothing; it is in the scene to own them.
class ChapterMusic : public DisplayObject {
 public:
  ChapterMusic(Spawn spawn, int chapter);

  void play();
  // No song starts after this.
  void fadeOut();

 private:
  int pickNextSong() const;

  int numSongs_ = 0;
  int songsStarted_ = 0;
  int song_ = 0;  // the last one started, from 1
  bool ended_ = false;
};

}  // namespace wz
