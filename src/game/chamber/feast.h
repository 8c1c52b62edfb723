#pragma once

#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/ref.h"

namespace wz {

class DragonBlock;
class GameContext;
class SweetEater;

// The trade in the final chamber: the sweets that were won in the chapter, for a gift for each gem among them. The
// chamber times its steps.
class Feast {
 public:
  // Settles the trade in the profile at once (in memory), and lays the sweets and gifts ready, out of sight.
  explicit Feast(GameContext& game);

  // None without a dragon.
  int numSweets() const { return static_cast<int>(isGem_.size()); }
  bool hasGifts() const;

  // The character throws the next sweet. True when that was the last.
  bool throwSweet();
  void eatSweets();
  void spitGifts();
  // So that a gift which has bounced out of reach does not keep the doors shut.
  void takeStrayGifts();

 private:
  void layOutSweets();
  void layOutGifts(int gems, int smallSweets);
  Vec2 pickThrowForce() const;

  GameContext& game_;
  Vec2 origin_;              // the chamber's top left corner
  Ref<DragonBlock> dragon_;  // null, like the next, when it stays hidden
  SweetEater* eater_ = nullptr;
  std::vector<bool> isGem_;  // in the order of throwing
  int thrown_ = 0;
};

}  // namespace wz
