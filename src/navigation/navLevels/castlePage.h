#pragma once

#include <vector>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

class Common;
class DragonTop;
class Flag;
class Image;
class LevelButton;
struct LevelProgress;

// One chapter of the levels screen: its castle, with either the dragon or a reflection, over a button for each puzzle.
// It handles no touches itself.
class CastlePage : public Group {
 public:
  struct Def {
    const Common& common;
    const LevelProgress& progress;
    int chapter;
    int totalPuzzles;
  };

  CastlePage(Spawn spawn, const Def& def);

  const int chapter;

  Group& castle() const { return castle_; }
  const std::vector<LevelButton*>& buttons() const { return buttons_; }
  LevelButton& button(int puzzle) const { return *buttons_.at(puzzle - 1); }

  void freezeDecorations();
  // The buttons fall and the castle steps back to make room for its name.
  void makeWayForTitle(int startedPuzzle, Callback onDone);
  void makeWayForTitleAtOnce();

 private:
  void addDragonBack();
  void addDragonFront();
  void addCastleFlags();
  void addReflection();

  Group& castle_;
  Group& levels_;
  std::vector<LevelButton*> buttons_;
  std::vector<Flag*> flags_;
  DragonTop* dragon_ = nullptr;
  Image* dragonFront_ = nullptr;
};

}  // namespace wz
