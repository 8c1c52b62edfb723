#pragma once

#include <unordered_map>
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
  void checkRules(int frameCount);

  // How often in this game the rule has met its case: a trap its conditions, a steer its block in the region at the
  // speed it asks. For checking levels.
  int timesMet(const rule::ChapterRule& chapterRule) const;

 private:
  void apply(const rule::ChapterRule& chapterRule);

  GameContext& game_;
  std::vector<const rule::ChapterRule*> active_;
  std::unordered_map<const rule::ChapterRule*, int> met_;
};

}  // namespace wz
