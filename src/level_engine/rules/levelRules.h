#pragma once

#include <vector>

namespace wz {

class GameContext;

namespace rule {
struct ChapterRule;
}

// Applies those of the chapter rules (chapterRules.cpp) that belong to the active level.
class LevelRules {
 public:
  explicit LevelRules(GameContext& game) : game_(game) {}

  // A level has become active.
  void initRules();
  // Every tick; `frameCount` starts anew with each puzzle reset.
  void checkRules(int frameCount) const;

 private:
  void apply(const rule::ChapterRule& chapterRule) const;

  GameContext& game_;
  std::vector<const rule::ChapterRule*> active_;
};

}  // namespace wz
