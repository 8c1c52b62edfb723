#pragma once

#include <optional>
#include <string_view>

#include "level_engine/block.h"
#include "runtime/core/handle.h"

namespace wz {

struct SweetKind;

// A sweet, or a gift in its bubble. It floats in a level until the character takes it, or is thrown about the final
// chamber, where it stays hidden and without weight until it is wanted.
class SweetGift : public Block {
 public:
  enum class Purpose { mainGame, chamberSweets, chamberGifts };

  // For the chamber.
  SweetGift(Spawn spawn, GameContext& game, std::string_view sweetType);
  // A gift around the picture of a body part. `onTaken` comes a tick after it is taken.
  SweetGift(Spawn spawn, GameContext& game, DisplayObject& part, Callback onTaken);

  std::string_view sweetType() const;
  bool hasBubble() const { return static_cast<bool>(bubble_); }

  void take() override;
  // With nothing to see or hear.
  void takeHidden();

 protected:
  // For a level. Without a type it is any small sweet but the last one drawn.
  SweetGift(Spawn spawn, const CreateBlockArgs& args);

  void sweetStartIdle();

 private:
  void build(DisplayObject* content = nullptr);
  void addChamberBody();
  void playTake();
  void burstStars(float drift);
  void sweetBurstBubble();
  void delightCharacter();
  void clearAway();

  Purpose purpose_;
  const SweetKind& kind_;
  Ref<DisplayObject> content_;
  Ref<DisplayObject> bubble_;
  Ref<DisplayObject> stars_;  // beside it, once it is taken
  Callback onTaken_;
};

}  // namespace wz
