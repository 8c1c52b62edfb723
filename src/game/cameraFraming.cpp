// Where the `Camera` stands to show a level, and how far it may go on a runner level.
#include <algorithm>
#include <cmath>

#include "foundation/common/screenMetrics.h"
#include "game/camera.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"

namespace wz {
namespace {

constexpr float kLevelWidth = kMaxColumns * kCellSize;
constexpr float kTopOverhang = 3;  // seven rows are a little taller than the content area

// The camera looks ahead of a character that falls or rises faster than this, in units a second.
constexpr float kLeadFromSpeed = 100;
constexpr float kLead = kCellSize / 2;

bool isSideways(Side side) { return side == Side::left || side == Side::right; }

}  // namespace

Camera::Target Camera::framingOf(int levelNum) const {
  const bool isChamber = levelNum == level_.numLevels();
  const float centredX = halfW - kLevelWidth / 2 - level_.table(levelNum).startPoint.x;
  return {isChamber ? centredX : getPinnedX(levelNum), getTopY(levelNum)};
}

float Camera::getPinnedX(int levelNum) const {
  const LevelTable& level = level_.table(levelNum);
  return (level.pinX == Side::left ? screen_.leftEdge + leftCurtainW_ : screen_.rightEdge - kLevelWidth) -
         level.startPoint.x;
}

std::optional<float> Camera::getTopY(int levelNum) const {
  if (game_.charGr().onLift) return std::nullopt;
  return screen_.topEdge - level_.table(levelNum).startPoint.y - kTopOverhang;
}

std::optional<float> Camera::getFollowY() const {
  const LevelCharacter& character = game_.charGr();
  if (character.onLift) return std::nullopt;
  const float fallSpeed = character.velocity().y;
  return halfH - character.y() - (std::abs(fallSpeed) > kLeadFromSpeed ? std::copysign(kLead, fallSpeed) : 0);
}

std::optional<float> Camera::getRunnerY() const {
  const LevelTable& level = level_.activeTable();
  if (isSideways(level.side) && nextLiesSideways()) return getTopY(level_.activeLevelNum);
  std::optional<float> y = getFollowY();
  if (y && level.minY) y = std::max(*y, *level.minY);
  if (y && level.maxY) y = std::min(*y, *level.maxY);
  return y;
}

void Camera::computeRunnerXLimits() {
  LevelTable& level = level_.table(level_.activeLevelNum);
  const LevelTable& next = nextTable();
  const float here = getPinnedX(level_.activeLevelNum);
  if (!nextLiesSideways()) {
    const float there = getPinnedX(level_.activeLevelNum + 1);
    level.minX = next.offset < 0 ? here : there;
    level.maxX = next.offset > 0 ? here : there;
  } else if (!isSideways(level.side) || isFirstOrAfterEmpty()) {
    // A corridor begins here, and there is nothing to see behind it.
    (next.side == Side::right ? level.maxX : level.minX) = here;
  }
}

void Camera::computeRunnerYLimits() {
  LevelTable& level = level_.table(level_.activeLevelNum);
  const Side next = nextTable().side;
  const std::optional<float> top = getTopY(level_.activeLevelNum);
  if ((isSideways(level.side) || isFirstOrAfterEmpty()) && !nextLiesSideways()) {
    (next == Side::bottom ? level.maxY : level.minY) = top;
  } else if (level.side == Side::bottom && nextLiesSideways()) {
    level.minY = top;
  } else if (level.side == Side::top && next != Side::top) {
    level.maxY = top;
  }
}

const LevelTable& Camera::nextTable() const { return level_.table(level_.activeLevelNum + 1); }

// True on the level that the game started on.
bool Camera::isFirstOrAfterEmpty() const {
  return level_.activeLevelNum == 1 || level_.table(level_.activeLevelNum - 1).isEmpty;
}

bool Camera::nextLiesSideways() const { return isSideways(nextTable().side); }

bool Camera::charPassedGate() const {
  const auto* gate = static_cast<const GateBlock*>(level_.findBlock(BlockName::gate));
  return gate && gate->charHasEntered;
}

}  // namespace wz
