/*
 * Runs the special rules of the active level: tests their conditions against the board, then traps
 * the puzzle, weakens bridges or steers a block. initRules selects the rules and has to run on
 * each change of level; checkRules then applies each one at its own period. Conditions and effects
 * are variants, and the two visitors here need an overload for every alternative.
 */
#include "level_engine/rules/levelRules.h"

#include <algorithm>
#include <utility>

#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/rules/chapterRule.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

constexpr int kFirstRuleFrame = 4;  // by then a reset has put everything back
constexpr int kStartRuleFrame = 10;

struct ConditionTest {
  const CommonLevel& level;
  const LevelCharacter& character;

  bool operator()(const rule::In& in) const {
    return level.isBlockAtRegion(in.name, {.region = in.region}) ||
           (in.orName && level.isBlockAtRegion(*in.orName, {.region = in.region}));
  }
  bool operator()(const rule::NotIn& in) const { return !level.isBlockAtRegion(in.name, {.region = in.region}); }
  bool operator()(const rule::Beside& at) const { return level.isBlockPosRelToChar(at.name, at.dir1, at.dir2); }
  bool operator()(rule::NoKey) const { return !character.hasKey; }

  bool operator()(rule::AxleFree free) const {
    int seen = 0;
    // The counter goes up only for nails, so for the second axle the first nail makes it 1 and the
    // next one matches at 2. This relies on the search visiting cells in reading order. If there
    // are fewer axles, nothing is found and the condition fails.
    const Block* axle = level.levelMatrix.findIf(
        {}, [&](const Block& block) { return block.myName == BlockName::nail && ++seen == free.nth; });
    return axle && !axle->isTaken;
  }

  bool operator()(rule::Plugged cell) const {
    const Block* first = level.getBlockTypeAt({cell.row, cell.column, level.activeLevelNum}).first();
    return first && !first->isCharacter();
  }
};

bool movesAsAsked(const rule::Steer& steer, Vec2 velocity) {
  // A block with no sideways speed heads neither way, so it fails both tests.
  if (steer.heading == rule::Heading::left && velocity.x >= 0) return false;
  if (steer.heading == rule::Heading::right && velocity.x <= 0) return false;
  return !steer.fallingFasterThan || velocity.y > *steer.fallingFasterThan;
}

bool liesAsAsked(const rule::Steer& steer, const Block& block, const CommonLevel& level) {
  if (block.cell.row < steer.fromRow || (steer.notDragged && block.isFocus())) return false;
  if (steer.rightOfCentreBy && level.distFromCellCenter(block).x <= *steer.rightOfCentreBy) return false;
  if (steer.firstInCell && level.getBlockTypeAt(block.cell).first() != &block) return false;
  return !steer.onFirmGround || !level.getNeighbour(block, Side::bottom).goThrough(block);
}

// Each answers whether the rule met its case.
struct EffectRun {
  CommonLevel& level;

  bool operator()(rule::Trap) const {
    level.setTrapped(true);
    return true;
  }

  bool operator()(rule::WeakenBridges) const {
    for (BridgeBlock* plank : level.getAll<BridgeBlock>(BlockName::bridge)) plank->veryFragile = true;
    return true;
  }

  // A block that is already heading the right way has met the case, though nothing needs changing.
  bool operator()(const rule::Steer& steer) const {
    // Only the first block found is judged; if it fails a test, no other block of that name is
    // tried.
    Block* block = level.findBlock(steer.name, {.region = steer.region});
    if (!block || !block->body()) return false;
    if (steer.name == BlockName::potion && static_cast<PotionBlock*>(block)->broken) return false;
    const Vec2 velocity = block->velocity();
    if (!liesAsAsked(steer, *block, level)) return false;
    if (movesAsAsked(steer, velocity)) {
      // The vertical speed is passed back unchanged, so steering doesn't disturb the fall.
      block->body()->setLinearVelocity({steer.vx, velocity.y});
    }
    return !steer.fallingFasterThan || velocity.y > *steer.fallingFasterThan;
  }
};

}  // namespace

void LevelRules::initRules() {
  const CommonLevel& level = game_.commonLevel();
  // Cleared before the runner check, so that a runner level doesn't go on applying the rules of
  // the level before it.
  active_.clear();
  if (level.currLevelIsRunner()) return;
  active_ = rule::rulesOfLevel(level.activeChapterNum, level.activeLevelNum, game_.diffMode());
  for (const rule::ChapterRule* chapterRule : active_) {
    if (chapterRule->every == rule::kAtStart) apply(*chapterRule);
  }
}

void LevelRules::checkRules(int frameCount) {
  if (frameCount < kFirstRuleFrame) return;
  for (const rule::ChapterRule* chapterRule : active_) {
    const int every = chapterRule->every;
    // A period of 8 applies at frames 8, 16 and so on. Start rules have the period 0, which must
    // never reach the modulo; they run once, at frame 10 after a reset.
    if (every == rule::kAtStart ? frameCount == kStartRuleFrame : frameCount % every == 0) apply(*chapterRule);
  }
}

int LevelRules::timesMet(const rule::ChapterRule& chapterRule) const {
  const auto found = met_.find(&chapterRule);
  return found == met_.end() ? 0 : found->second;
}

void LevelRules::apply(const rule::ChapterRule& chapterRule) {
  const ConditionTest test{game_.commonLevel(), game_.charGr()};
  // A rule without conditions passes at once, as most steers do. The effect runs only if all
  // conditions hold, and its answer decides whether the rule is counted as met.
  if (std::ranges::all_of(chapterRule.when, [&](const rule::Condition& when) { return std::visit(test, when); }) &&
      std::visit(EffectRun{game_.commonLevel()}, chapterRule.effect)) {
    ++met_[&chapterRule];
  }
}

}  // namespace wz
