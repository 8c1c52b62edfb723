/*
 * Puts a body and a set of eyes in one group. The sprite handler drives the eyes by itself:
 * whenever a sequence ends, it plays another one picked at random.
 */
#include "foundation/common/dragonTop.h"

#include <array>
#include <utility>

#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Vec2 kEyesPosition{-45, -267};
constexpr std::array kWanderings{"seq1", "seq2", "seq3", "seq4", "seq5"};

}  // namespace

DragonTop::DragonTop(Spawn spawn, Def def)
    : Group(spawn),
      figure_(def.sheetInfo.createSingleObj(*this, "dragon_back")),
      eyes_(def.sheetInfo.createSprite(*this, def.eyeSequences)) {
  eyes_.setPosition(kEyesPosition);
  eyes_.onSprite([this, onBegan = std::move(def.startAnimCustomFunc)](SpritePhase phase) {
    if (phase == SpritePhase::ended) eyes_.play(runtime().random().pick(kWanderings));
    if (phase == SpritePhase::began && onBegan) onBegan();
  });
  // The handler is set before this first play, which starts the chain.
  eyes_.play(kWanderings.front());
}

}  // namespace wz
