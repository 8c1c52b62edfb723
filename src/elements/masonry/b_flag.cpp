/*
 * Puts a pennant and its pillar together as one group that can be placed anywhere. The constructor
 * picks one of three wave speeds at random and settles the colour; the pennant then waits for
 * startAnim, and pauseAnim halts it.
 */
#include "elements/masonry/b_flag.h"

#include <array>

#include "foundation/common/numbers.h"
#include "foundation/sprites.h"
#include "levels/cell.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr SheetDescription b_flagSprite{"flagSprite", "blocks/flag/flag.png"};
constexpr Vec2 kPennantPosition{210, -47};
constexpr float kPennantScale = 2;

constexpr Color kChapterColors[kNumChapters]{
    convertColorFrom255(240, 190, 66), convertColorFrom255(225, 128, 165), convertColorFrom255(1, 172, 155),
    convertColorFrom255(250, 117, 63), convertColorFrom255(218, 188, 196), convertColorFrom255(251, 115, 106),
};

// One wave at three speeds, so that neighbours fall out of step.
const std::array<Sequence, 3>& waves() {
  static const std::vector<std::string> frames{"flag0001", "flag0002", "flag0003", "flag0005", "flag0007", "flag0009",
                                               "flag0011", "flag0013", "flag0015", "flag0017", "flag0019", "flag0021",
                                               "flag0023", "flag0025", "flag0027", "flag0029"};
  // The frames are shared and only the duration differs. The sprite is given all three, so
  // whichever name the constructor draws is known to it.
  static const std::array<Sequence, 3> sequences{
      {{"animate1", frames, 600ms}, {"animate2", frames, 680ms}, {"animate3", frames, 750ms}}};
  return sequences;
}

}  // namespace

Flag::Flag(Spawn spawn, const Def& def)
    : Group(spawn), pennant_(b_flagSprite.createSprite(*this, {waves().begin(), waves().end()})) {
  setPosition(def.x, def.y);
  pennant_.setSequence(runtime().random().pick(waves()).name);
  pennant_.setPosition(kPennantPosition);
  pennant_.setScale(kPennantScale);
  // Chapter 1 reads entry 0 of the table. The default 0, or a number above kNumChapters, falls
  // back to def.color, so the table is not read out of bounds.
  const bool ofChapter = def.colorOfChapter >= 1 && def.colorOfChapter <= kNumChapters;
  pennant_.setFillColor(ofChapter ? kChapterColors[def.colorOfChapter - 1] : def.color);
  // Anchor 1 puts the bottom edge of the pillar on the group's origin.
  b_flagSprite.createSingleObj(*this, "w-pilar").setAnchorY(1);
}

void Flag::startAnim() { pennant_.play(); }

void Flag::pauseAnim() { pennant_.pause(); }

}  // namespace wz
