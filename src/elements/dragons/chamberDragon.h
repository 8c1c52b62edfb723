#pragma once

#include <optional>
#include <string>

#include "elements/dragons/dragonHead.h"
#include "elements/sweetEater.h"

namespace wz {

class Sprite;
class SweetGift;

// The head in the final chamber. It shows when a sweet of the chapter has been won, sucks up the sweets, one for each
// loop of its mouth, and spits out the gifts in the same way.
class ChamberDragon : public DragonHead, public SweetEater {
 public:
  ChamberDragon(Spawn spawn, const CreateBlockArgs& args, const DragonData& dragonData);

  void updateProperties(DragonPosition position) override;

  Block& addSweet(std::string_view sweetType) override;
  Block& addGift(DisplayObject& part) override;
  void takeUnseen(Block& gift) override;
  void lookSweets() override;
  void throwGiftsSuckSweets() override;

 private:
  void initialize() override;
  void updateGaze() override;

  Vec2 spitPos() const;
  float outOfSightX() const;
  void startSucking(float headDeg);
  void onMouth(SpritePhase phase);
  void eatSweet(SweetGift& sweet);
  void playEatingSounds();
  void spitGift(Block& gift);
  void endSuck();
  void chew(float widestDeg, int times);
  void leave();

  Ref<Sprite> mouthSuck_;
  bool spitting_ = false;
  int loop_ = 0;  // of the mouth, from 1
  int giftsLeft_ = 0;
  std::optional<std::string> lastSuckSound_;
};

}  // namespace wz
