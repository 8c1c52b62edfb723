/*
 * Runs the trade at the end of a chapter. The constructor counts the won sweets and fills the
 * dragon's lists of sweets and gifts, and the later calls work on those lists. Throwing goes
 * through the sweets by index, so eating, which reorders them, has to wait until the last one is
 * thrown. Without a dragon there is nothing to throw, eat or spit, so numSweets() and hasGifts()
 * are to be asked first.
 */
#include "game/chamber/feast.h"

#include <algorithm>

#include "characters/gifts.h"
#include "elements/sweetEater.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "profiles/profile.h"
#include "runtime/audio/mixer.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr std::size_t kMostGifts = 15;
constexpr Vec2 kGiftsWaitAt{900, 445};
constexpr float kSmallScale = 0.5f;  // of a bubble in a mouth
constexpr Ms kBubbleGrowTime = 100ms;

// Between the doors and above the floor.
constexpr Bounds kRoom{kCellSize, 0, (kMaxColumns - 1) * kCellSize, (kMaxRows - 1) * kCellSize};

constexpr int kSpareChannels = 3;
constexpr int kThrowSounds = 3;
constexpr float kThrowFromTop = 120;  // below the top of the character's head

// In newtons, for one step.
constexpr int kMostForce = 15;
constexpr int kLeastForceUp = 10;
constexpr int kLeastForceFromWall = 5;
constexpr float kBubbleForceFactor = 3;

}  // namespace

Feast::Feast(GameContext& game) : game_(game), origin_(game.commonLevel().levels.back().startPoint) {
  Profile& profile = game.profile();
  const int chapter = game.commonLevel().activeChapterNum;
  // Both counts are read here because the constructor's last step empties the list in the profile.
  const int gems = profile.sweetsWonNumInChapter(chapter, SweetCategory::bubble);
  const int smallSweets = profile.sweetsWonNumInChapter(chapter, SweetCategory::small);

  DragonBlock* dragon = game.levelGr(game.commonLevel().numLevels()).dragon.get();
  // A dragon that is hidden, or that is no SweetEater, leaves dragon_ and eater_ null, and nothing
  // is laid out.
  if (dragon && dragon->isVisible()) eater_ = dynamic_cast<SweetEater*>(dragon);
  if (eater_) {
    dragon_ = dragon;
    layOutSweets();
    layOutGifts(gems, smallSweets);
  } else {
    game.runtime().log().debug(
        "@@@@ Dragon is invisible because you have collected no sweets, neither small or bubbles");
  }
  // The next play of this chapter draws its sweets anew.
  if (gems + smallSweets > 0) profile.setSweetsBugs(CollectibleKind::sweets, chapter, {});
}

void Feast::layOutSweets() {
  const int chapter = game_.commonLevel().activeChapterNum;
  for (const SweetBugEntry& item : game_.profile().sweetsBugs(CollectibleKind::sweets, chapter)) {
    if (item.state != SweetBugEntry::State::won) continue;
    eater_->addSweet(item.sweetType);
    // Filled in the same pass as the dragon's sweets, since throwSweet() reads both lists at one
    // index.
    isGem_.push_back(getSweetIsBubble(item));
  }
}

void Feast::layOutGifts(int gems, int smallSweets) {
  const Log& log = game_.runtime().log();
  if (gems == 0) return log.debug("@@@@ No gifts because you have not collected any sweets!!");
  if (!game_.chapterGr().progressAllowsGifts) return log.debug("@@@@ No gifts because you cheated!");
  // Gems alone count towards gifts; the number of small sweets goes no further than the log.
  const auto parts = createGifts(game_.chapterGr().frontDragons, game_.profiles(), {.eatenSweets = gems});
  if (parts.empty()) return log.debug("@@@@ No gifts because you've won them all!");

  log.debug("@@@@ Gifts:{}, small sweets:{} bubbles:{}", parts.size(), smallSweets, gems);
  for (PartGroup* part : parts) {
    // Once the dragon holds 15 gifts, the parts left over are hidden and never reach the eater.
    if (dragon_->gifts.size() == kMostGifts) {
      part->setVisible(false);
      continue;
    }
    Block& gift = eater_->addGift(*part);
    gift.setPosition(origin_ + kGiftsWaitAt);
    gift.setScale(kSmallScale);
  }
}

bool Feast::hasGifts() const { return dragon_ && !dragon_->gifts.empty(); }

bool Feast::throwSweet() {
  LevelCharacter& character = game_.charGr();
  Runtime& runtime = game_.runtime();
  if (runtime.mixer().freeChannels() > kSpareChannels) {
    playSound(character, fmt::format("a_throw_sweets{}", runtime.random().range(1, kThrowSounds)));
  }

  // There is no check of the index: a call needs a dragon and fewer than numSweets() throws so
  // far.
  Block& sweet = *dragon_->sweets[thrown_];
  const bool isGem = isGem_[thrown_];
  // The position is the character's middle: at a height of 400 the sweet starts 120 - 200 = -80,
  // or 80 above it.
  sweet.setPosition(character.position() + Vec2{0, kThrowFromTop - character.height() / 2});
  sweet.skipInterpolation();
  sweet.setVisible(true);
  sweet.body()->setActive(true);
  sweet.body()->applyForce(pickThrowForce() * (isGem ? kBubbleForceFactor : 1));
  if (isGem) {
    sweet.setScale(kSmallScale);
    scaleObj({.obj = sweet, .sc = 1, .dur = kBubbleGrowTime});
  }

  ++thrown_;
  // The multiplication comes first, as these are whole numbers: of 10 sweets the 8th gives the
  // sign. For a single sweet 4 / 5 is 0, which max() lifts to the first throw.
  if (thrown_ == std::max(1, numSweets() * 4 / 5)) eater_->lookSweets();
  return thrown_ == numSweets();
}

// Upwards, and away from a wall that the character stands next to.
Vec2 Feast::pickThrowForce() const {
  Random& random = game_.runtime().random();
  const int column = game_.charGr().cell.column;
  // In column 2 the range is 5 to 15, in the last but one -15 to -5, and elsewhere -15 to 15, so a
  // sweet may also go straight up.
  const int sideways = random.range(column == 2 ? kLeastForceFromWall : -kMostForce,
                                    column == kMaxColumns - 1 ? -kLeastForceFromWall : kMostForce);
  return {static_cast<float>(sideways), -static_cast<float>(random.range(kLeastForceUp, kMostForce))};
}

void Feast::eatSweets() {
  // From left to right, with ties in the order of throwing. After this isGem_ no longer matches
  // the sweets by index.
  std::ranges::stable_sort(dragon_->sweets, {}, [](const Ref<Block>& sweet) { return sweet->x(); });
  eater_->throwGiftsSuckSweets();
}

void Feast::spitGifts() { eater_->throwGiftsSuckSweets(); }

void Feast::takeStrayGifts() {
  for (const Ref<Block>& gift : dragon_->gifts) {
    // The room is measured from the chamber's corner, so the origin is taken off first. Gifts that
    // are gone or inactive are passed over.
    if (gift && !gift->inactive && !kRoom.contains(gift->position() - origin_)) eater_->takeUnseen(*gift);
  }
}

}  // namespace wz
