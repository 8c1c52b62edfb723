/*
 * Builds the three cloths with their pictures and counters, and lets them down in a staggered
 * order. The counters stay blank until the roll-down, which reads the profile at that moment and
 * so includes what was won during the ceremony. The castle's cloth starts last and takes as long
 * as the others, so its end stands for the end of all three and triggers the request for a review.
 */
#include "game/chamber/chamberCloths.h"

#include <algorithm>

#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "foundation/sounds.h"
#include "game/chamber/cloth.h"
#include "level_engine/gameContext.h"
#include "profiles/profile.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kDoorClothY = 818;
constexpr float kDoorClothScale = 0.36f;
constexpr float kTowerX = 30;

struct Counter {
  CollectibleKind kind;
  Vec2 position;  // of its left end, beside its symbol
};

// From top to bottom, one for each symbol on the score cloth.
constexpr Counter kCounters[] = {
    {CollectibleKind::sweets, {130, -228}}, {CollectibleKind::spiders, {130, 0}}, {CollectibleKind::bats, {130, 225}}};
constexpr float kCounterSize = 60;
constexpr Color kCounterColor = convertColorFrom255(175, 155, 147);

constexpr Ms kCharacterClothDelay = 200ms;
constexpr Ms kCastleClothDelay = 450ms;
// The chapter must be greater than this: progress in chapter 3 does not ask, in chapter 4 it does.
constexpr int kChaptersBeforeReview = 3;

Cloth::Def scoreCloth(int chapter, Difficulty difficulty) {
  // Chapters 2 to 4 at any difficulty, and chapter 6 only when easy, hang the cloth 200 units
  // lower.
  const bool hasLowCeiling = (chapter >= 2 && chapter <= 4) || (chapter == 6 && difficulty == Difficulty::easy);
  return {.position = {kMaxColumns * kCellSize / 2, hasLowCeiling ? 300.f : 100.f},
          .contentPosition = {-150, 390},
          .maskX = 148,
          .maskSteps = {-830, -792, -750, -700, -640, -578, -502, -420, -336, -254, -200, -170, -140}};
}

// Centres the cloth on its column, counted from 1: column 1 gives half a cell. The content scale
// divides by the cloth's own, so the picture ends up at 0.36 * (1.1 / 0.36) = 1.1 whatever size
// the cloth has.
Cloth::Def doorCloth(int column) {
  return {.position = {(static_cast<float>(column) - 0.5f) * kCellSize, kDoorClothY},
          .scale = kDoorClothScale,
          .contentPosition = {0, 410},
          .contentScale = 1.1f / kDoorClothScale,
          .maskSteps = {-280, -268, -254, -236, -217, -200, -174, -149, -117, -90, -74, -64, -54}};
}

}  // namespace

ChamberCloths::ChamberCloths(Spawn spawn, const GameContext& game)
    : Group(spawn),
      game_(game),
      score_(add<Cloth>(scoreCloth(game.commonLevel().activeChapterNum, game.diffMode()))),
      character_(add<Cloth>(doorCloth(1))),
      castle_(add<Cloth>(doorCloth(kMaxColumns))) {
  chamber_cloth.createSingleObj(score_.content(), "score_symbols");
  // Only the kinds listed in the table get a text, and `counter` may be asked for no other.
  for (const auto& [kind, position] : kCounters) {
    counters_[kind] =
        &score_.content().add<Text>({.font = kSystemFontBold, .size = kCounterSize, .color = kCounterColor});
    // Anchored at the left end, a longer number grows to the right, away from its symbol.
    counters_[kind]->setAnchorX(0);
    counters_[kind]->setPosition(position);
  }
  chamber_cloth.createSingleObj(character_.content(), "Char");
  chamber_cloth.createSingleObj(castle_.content(), "tower").setX(kTowerX);
  loadSounds(*this, "castles/chamber/mySounds/", {{"cloth", "scroll.mp3"}});
}

void ChamberCloths::rollDown() {
  writeScore();
  playSound(*this, "cloth");
  score_.rollDown(1ms);
  character_.rollDown(kCharacterClothDelay);
  castle_.rollDown(kCastleClothDelay, [this] { askForReviewWhenDue(); });
}

// Enough to ask the cloth that starts last; a change to the delays must keep it last.
bool ChamberCloths::areRolledDown() const { return castle_.isRolledDown(); }

// Sweets are counted over all chapters, bugs in this one.
void ChamberCloths::writeScore() {
  const Profile& profile = game_.profile();
  const int chapter = game_.commonLevel().activeChapterNum;
  // A negative count is shown as 0.
  counters_[CollectibleKind::sweets]->setText(
      std::to_string(std::max(0, profile.sweetsBugsWonNum(CollectibleKind::sweets))));
  for (const CollectibleKind kind : {CollectibleKind::spiders, CollectibleKind::bats}) {
    counters_[kind]->setText(fmt::format("{} / {}", profile.bugsWonNumInChapter(kind, chapter),
                                         game_.common().settings.getNumBugsInChapter(chapter, kind, game_.diffMode())));
  }
}

void ChamberCloths::askForReviewWhenDue() const {
  // No earlier request is remembered here, so each later roll-down asks again.
  if (game_.profile().puzzleProgress().chapter > kChaptersBeforeReview) game_.common().askForReview();
}

}  // namespace wz
