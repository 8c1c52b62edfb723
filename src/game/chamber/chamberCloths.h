#pragma once

#include "foundation/collectibleKind.h"
#include "runtime/display/group.h"

namespace wz {

class Cloth;
class GameContext;
class Text;

// The chamber's three scrolls: the score in the middle, and above each door a picture of where it leads.
class ChamberCloths : public Group {
 public:
  ChamberCloths(Spawn spawn, const GameContext& game);

  // Writes the score, and lets them down one after the other.
  void rollDown();

  bool areRolledDown() const;
  const Text& counter(CollectibleKind kind) const { return *counters_[kind]; }

 private:
  void writeScore();
  void askForReviewWhenDue() const;

  const GameContext& game_;
  Cloth& score_;
  Cloth& character_;
  Cloth& castle_;
  PerCollectible<Text*> counters_;
};

}  // namespace wz
