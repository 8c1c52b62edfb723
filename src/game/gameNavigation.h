#pragma once

namespace wz {

enum class ChapterExit {
  play,           // the chamber's right door
  editCharacter,  // its left door
};

// What a game asks of the screens around it.
class GameNavigation {
 public:
  virtual void playMainSongInChamber() = 0;
  // The character is on its way out, and the back button must no longer lead anywhere.
  virtual void retireBackButton() = 0;
  virtual void finishChapter(ChapterExit exit) = 0;

 protected:
  ~GameNavigation() = default;
};

}  // namespace wz
