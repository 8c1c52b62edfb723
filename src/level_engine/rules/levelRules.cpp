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

  bool operator()(const rule::In& in) const { return level.isBlockAtRegion(in.name, {.region = in.region}); }
  bool operator()(const rule::NotIn& in) const { return !level.isBlockAtRegion(in.name, {.region = in.region}); }
  bool operator()(const rule::Beside& at) const { return level.isBlockPosRelToChar(at.name, at.dir1, at.dir2); }
  bool operator()(rule::NoKey) const { return !character.hasKey; }

  bool operator()(rule::AxleFree free) const {
    int seen = 0;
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

struct EffectRun {
  CommonLevel& level;

  void operator()(rule::Trap) const { level.setTrapped(true); }

  void operator()(rule::WeakenBridges) const {
    for (BridgeBlock* plank : level.getAll<BridgeBlock>(BlockName::bridge)) plank->veryFragile = true;
  }

  void operator()(const rule::Steer& steer) const {
    Block* block = level.findBlock(steer.name, {.region = steer.region});
    if (!block || !block->body()) return;
    if (steer.name == BlockName::potion && static_cast<PotionBlock*>(block)->broken) return;
    const Vec2 velocity = block->velocity();
    if (movesAsAsked(steer, velocity) && liesAsAsked(steer, *block, level)) {
      block->body()->setLinearVelocity({steer.vx, velocity.y});
    }
  }
};

}  // namespace

void LevelRules::initRules() {
  const CommonLevel& level = game_.commonLevel();
  active_.clear();
  if (level.currLevelIsRunner()) return;
  for (const rule::ChapterRule& chapterRule : rule::chapterRules()) {
    if (chapterRule.chapter != level.activeChapterNum || chapterRule.levelNum != level.activeLevelNum ||
        chapterRule.difficulty != game_.diffMode()) {
      continue;
    }
    active_.push_back(&chapterRule);
    if (chapterRule.every == rule::kAtStart) apply(chapterRule);
  }
}

void LevelRules::checkRules(int frameCount) const {
  if (frameCount < kFirstRuleFrame) return;
  for (const rule::ChapterRule* chapterRule : active_) {
    const int every = chapterRule->every;
    if (every == rule::kAtStart ? frameCount == kStartRuleFrame : frameCount % every == 0) apply(*chapterRule);
  }
}

void LevelRules::apply(const rule::ChapterRule& chapterRule) const {
  const ConditionTest test{game_.commonLevel(), game_.charGr()};
  if (std::ranges::all_of(chapterRule.when, [&](const rule::Condition& when) { return std::visit(test, when); })) {
    std::visit(EffectRun{game_.commonLevel()}, chapterRule.effect);
  }
}

}  // namespace wz
