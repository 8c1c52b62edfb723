#pragma once

#include <string_view>

#include "runtime/core/geometry.h"

namespace wz {

class Block;
class DisplayObject;

// What the final chamber asks of its dragon, which is a `DragonBlock` as well as this. It answers through
// `ChamberHooks`: `onSweetsEaten` when it has eaten, and `onAllGiftsTaken` when the last of its gifts is taken.
class SweetEater {
 public:
  // Each appends a hidden block with an inactive body to the dragon's list of that name: a sweet in the chapter's
  // `frontGridObjects`, a gift in its `frontDragons`. A gift is a bubble around the picture of a body part.
  virtual Block& addSweet(std::string_view sweetType) = 0;
  virtual Block& addGift(DisplayObject& part) = 0;
  // Counts the gift as taken, with nothing to see or hear.
  virtual void takeUnseen(Block& gift) = 0;

  // It comes forward to watch the sweets fly. Called once.
  virtual void lookSweets() = 0;
  // In `GameStatus::eatSweets` it sucks up its sweets, in `throwGifts` it spits its gifts; both in list order.
  virtual void throwGiftsSuckSweets() = 0;

 protected:
  ~SweetEater() = default;
};

}  // namespace wz
