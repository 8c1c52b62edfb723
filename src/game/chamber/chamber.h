#pragma once

#include <optional>

#include "game/chamber/feast.h"
#include "level_engine/gameHooks.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class ChamberCloths;
class GameContext;
class GameScene;
enum class GameStatus;

// The room that ends a chapter. The character drops in and throws its sweets to the dragon, who eats them and spits out
// a gift for each gem; then the cloths roll down and both doors open. All that the player has earned is saved on entry,
// so the rest is only ceremony. It stands at the last level's top left corner, and tells its phases in `gameStatus`.
class Chamber : public Group, public ChamberHooks {
 public:
  Chamber(Spawn spawn, GameScene& scene);

  void init() override;
  void onEnter() override;
  void charTouchedGround() override;
  void charEnteredExit(Side side) override;
  void onSweetsEaten() override;
  void onAllGiftsTaken() override;

  const ChamberCloths& cloths() const { return cloths_; }

 private:
  void recordChapterAsDone();
  void throwSweetsToDragon();
  void throwSweet();
  void throwGifts();
  void showClothsAndOpenGates();
  void openGates();
  void takeCharacterFromPlayer();
  void setStatus(GameStatus status);
  // The chamber waits for one thing at a time: this replaces the step that is pending.
  void schedule(Ms delay, Callback step, std::optional<int> times = 1);

  GameScene& scene_;
  GameContext& game_;
  ChamberCloths& cloths_;
  Handle myTimer_;
  std::optional<Feast> feast_;  // from the entry on
  bool landed_ = false;
};

}  // namespace wz
