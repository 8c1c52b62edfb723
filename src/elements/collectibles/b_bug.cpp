/*
 * Holds what the two kinds of bug share: eyes that wander on a timer, and the steps from a touch
 * to a saved win. lookAround moves the irises and arms the timer for its next call, which
 * lookInward cancels. bugCollect records the win, has the derived class flee, lets the character
 * react and then saves.
 */
#include "elements/collectibles/b_bug.h"

#include "castles/castleSheets.h"
#include "elements/collectibles/bat.h"
#include "elements/collectibles/spider.h"
#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "profiles/userProfiles.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kTouchSounds = 5;
constexpr float kEyeTravel = 4.5f;
// Truncated to 4, so the whole-number offsets run from -4 to 4.
constexpr int kWholeEyeTravel = static_cast<int>(kEyeTravel);

}  // namespace

Block& createBug(Group& parent, const CreateBlockArgs& args) {
  if (args.cellInfo.kind == CollectibleKind::spiders) return parent.add<Spider>(args);
  return parent.add<Bat>(args);
}

Bug::Bug(Spawn spawn, const CreateBlockArgs& args, const std::string& moveSoundFile)
    : Block(spawn, args), kind_(args.cellInfo.kind) {
  isDynamic = true;
  std::vector<SoundDescription> sounds{{"bug_move", moveSoundFile}};
  // bugCollect draws its sound from the same range, so a sound has to exist for each number from 1
  // to kTouchSounds.
  for (int i = 1; i <= kTouchSounds; ++i) sounds.push_back({fmt::format("touch_{}", i)});
  loadSounds(*this, args.soundsDir(), sounds, {.loadSoundsOnly = true});
  onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) bugCollect();
    return false;
  });
}

void Bug::createEyes(Group& head, Vec2 left, Vec2 right) {
  irisL_ = sheets().createObjFromCommonSprite(head, "eye");
  irisR_ = sheets().createObjFromCommonSprite(head, "eye");
  neutralL_ = left;
  neutralR_ = right;
  // The iris references are empty before this method has run, so it has to come before the other
  // looks.
  look({}, {});
}

void Bug::look(Vec2 left, Vec2 right) {
  irisL_->setPosition(neutralL_ + left);
  irisR_->setPosition(neutralR_ + right);
}

void Bug::lookInward() {
  // Otherwise a pending lookAround would soon end the inward look. When lookAround itself is the
  // caller, it arms a new timer afterwards.
  nextLook_.cancel();
  look({2, 0}, {-2, 0});
}

void Bug::lookAround() {
  Random& random = runtime().random();
  // One roll in ten looks inward, two look down or up slightly cross-eyed, and the other seven
  // move both irises by the same offset.
  const int roll = random.range(1, 10);
  if (roll == 1) {
    lookInward();
  } else if (roll <= 3) {
    const float y = roll == 2 ? kEyeTravel : -kEyeTravel;
    look({4, y}, {-3, y});
  } else {
    const auto anyOffset = [&random] { return static_cast<float>(random.range(-kWholeEyeTravel, kWholeEyeTravel)); };
    const Vec2 offset{anyOffset(), anyOffset()};
    look(offset, offset);
  }
  nextLook_ = startTimer(irisL_, randRange(random, 600ms, 4000ms), [this] { lookAround(); });
}

void Bug::bugCollect() {
  // The handler goes first, so that a second touch can't win the same bug again.
  onTouch({});
  report(game().profile().winSweetBug(kind_, commonLevel().activeChapterNum, cell));
  playSound(*this, fmt::format("touch_{}", runtime().random().range(1, kTouchSounds)));
  isTaken = true;
  flee();
  tellCharacter();
  game().profiles().saveProfiles({.activeOnly = true, .skipCheck = true});
}

void Bug::report(int won) const {
  const Log& log = runtime().log();
  const std::string_view kind = toString(kind_);
  const int total = game().common().settings.getNumBugsInMode(kind_, game().diffMode());
  // The total depends on the difficulty. A count above it is logged and changes nothing else.
  if (won > total) return log.debug("WARNING bugs-->You've just won more {} than those available!", kind);
  log.debug("bugs--> Won {}: {} of {}", kind, won, total);
  if (won == total) log.debug("bugs--> Congrats! You found all{}!", kind);
}

void Bug::tellCharacter() {
  LevelCharacter& character = game().charGr();
  if (character.animating()) return;
  // Two rolls in five give a neutral mood, two a positive one, and the last just turns the gaze to
  // the bug.
  const int roll = runtime().random().range(1, 5);
  if (roll <= 2) {
    character.beInMood(Mood::neutral, {.obj = *this});
  } else if (roll <= 4) {
    character.beInMood(Mood::positive, {.obj = *this, .excludeSilly = true});
  } else {
    character.followObj({.obj = *this, .withTrans = true, .reset = GazeReset::soft});
  }
}

}  // namespace wz
