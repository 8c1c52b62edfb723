/*
 * Walls in the levels and closes the way back behind the character. `createLevelBorders` sets
 * still borders by a plan, and those that the character may pass turn solid later. A single
 * movable wall, which `createMovableWall` must have made before any state change, serves the
 * active level. `checkWallProgress`, run from the frame pass, moves its state on: from
 * `halfInNextLevel` to `final`, and in a runner level entered sideways on to `waitForScreenEnd`
 * and `screenEnd`, where the wall follows the edge of the screen.
 */
#include "level_engine/levelBorders.h"

#include <algorithm>

#include "foundation/common.h"
#include "foundation/common/phBody.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

// Content units.
constexpr float kThickness = kCellSize - 10;
constexpr float kTopThickness = 160;
constexpr Vec2 kWallSize{kThickness, 2 * kCellSize};
constexpr Vec2 kWallParked{-3000, -3000};
constexpr float kWallInsideScreen = 20;
constexpr float kWallInsetWhileCrossing = 40;
constexpr float kThroughFromAbove = 115;

constexpr float kTopFriction = 0.1f;
constexpr float kDensity = 100;
constexpr float kAlphaWhenShown = 0.4f;  // a developer's aid

enum class BorderKind { none, solidStill, charCanPass, movableWall };

// The plan has no bottom border. The top is solid by default, so an initializer that names only
// one side keeps it closed.
struct BorderPlan {
  BorderKind left = BorderKind::none;
  BorderKind right = BorderKind::none;
  BorderKind top = BorderKind::solidStill;
};

// Leaves open the side that leads onwards. An entry level with the next level on its right gets a
// solid left and top and no right border; a later level entered from the left gets a left border
// that the character can pass.
BorderPlan planBorders(const CommonLevel& level, int levelNum, bool isEntryLevel) {
  using enum BorderKind;
  const BorderKind enteredFromAbove = isEntryLevel ? solidStill : charCanPass;
  if (levelNum == level.numLevels()) return {solidStill, solidStill, enteredFromAbove};
  const Side side = level.table(levelNum).side;
  if (!isEntryLevel && side == Side::right) return {.left = charCanPass};
  if (!isEntryLevel && side == Side::left) return {.right = level.table(levelNum - 1).isRunner ? charCanPass : none};
  if (level.sideOf(levelNum + 1) == Side::left) return {.right = solidStill, .top = enteredFromAbove};
  return {.left = solidStill, .top = enteredFromAbove};
}

bool isSideways(std::optional<Side> side) { return side == Side::left || side == Side::right; }

}  // namespace

class Border : public LevelObject {
 public:
  Border(Spawn spawn, const Bounds& bounds, BorderKind kind, float friction, const Settings& settings)
      : LevelObject(spawn, BlockName::border, ForSun::transparent), kind_(kind) {
    add<Rect>(bounds.size());
    setPosition(bounds.centre());
    // At alpha 0 a border is also silent, because `MovableBlock::onCollisionGeneric` returns
    // before the sound for such objects. Shown borders pass that test.
    setAlpha(settings.bordersVisible ? kAlphaWhenShown : 0);
    buildBody(friction);
  }

  // The filter is chosen while the body is built, so a change of kind needs a new body. Friction
  // drops to 0, even for a top border that had 0.1. A second call does nothing.
  void makeSolid() {
    if (kind_ != BorderKind::charCanPass) return;
    kind_ = BorderKind::solidStill;
    buildBody(0);
  }

 private:
  void buildBody(float friction) {
    CollisionFilter filter = filterBorder;
    if (kind_ == BorderKind::charCanPass) filter = filterBorderCharCanPass;
    if (kind_ == BorderKind::movableWall) filter = filterWithCharacter;
    addPhBody(
        {.obj = *this, .filter = filter, .isStatic = true, .density = kDensity, .friction = friction, .bounce = 0});
  }

  BorderKind kind_;
};

LevelBorders::LevelBorders(GameContext& game) : game_(game), level_(game.commonLevel()) {}

void LevelBorders::createLevelBorders(int levelNum, bool isEntryLevel) {
  Group* bordersGr = game_.levelGr(levelNum).bordersGr.get();
  if (!bordersGr) return;
  const auto createBorder = [&](BorderKind kind, const Bounds& bounds, float friction) {
    if (kind != BorderKind::none) bordersGr->add<Border>(bounds, kind, friction, game_.common().settings);
  };

  const Vec2 start = level_.table(levelNum).startPoint;
  const Vec2 end = level_.table(levelNum).endPoint;
  // The sides reach above the start point to cover the corner beside the top border, and end 10
  // units above the level's bottom, as `kThickness` is a cell less 10.
  const float sideTop = start.y - kThickness;
  const float sideBottom = end.y - (kCellSize - kThickness);
  const BorderPlan plan = planBorders(level_, levelNum, isEntryLevel);
  createBorder(plan.left, {start.x - kThickness, sideTop, start.x, sideBottom}, 0);
  createBorder(plan.right, {end.x, sideTop, end.x + kThickness, sideBottom}, 0);
  createBorder(plan.top, {start.x, start.y - kTopThickness, end.x, start.y}, kTopFriction);
}

void LevelBorders::createMovableWall() {
  const LevelTable& table = level_.activeTable();
  // Puts the wall's right face on the right edge of the first column. As a sensor it holds nothing
  // back yet.
  const Vec2 centre{table.startPoint.x + kCellSize - kThickness / 2, (table.startPoint.y + table.endPoint.y) / 2};
  movableWall_ = game_.chapterGr().actors.add<Border>(Bounds::around(centre, kWallSize), BorderKind::movableWall, 0.f,
                                                      game_.common().settings);
  movableWall_->body()->setSensor(true);
}

void LevelBorders::solidifyBorders(WallState state) {
  if (const Group* bordersGr = game_.levelGr(level_.activeLevelNum).bordersGr.get()) {
    // The cast relies on `bordersGr` holding nothing but `Border` objects.
    for (const auto& border : bordersGr->children()) static_cast<Border&>(*border).makeSolid();
  }
  adjustMovableWall(state);
}

void LevelBorders::adjustMovableWall(WallState state) {
  // Stored before the switch, since `closeWayBack` and `waitForScreenEnd` may replace it with a
  // later state. Storing it afterwards would undo their step.
  wallState_ = state;
  switch (state) {
    case WallState::halfInNextLevel:
    case WallState::final:
      return closeWayBack(state);
    case WallState::waitForScreenEnd:
      return waitForScreenEnd();
    case WallState::screenEnd:
      return rideScreenEdge();
    case WallState::reset:
      break;
  }
  if (isSideways(level_.sideOf(level_.activeLevelNum + 1))) movableWall_->setPosition(kWallParked);
  movableWall_->body()->setSensor(true);
}

void LevelBorders::checkWallProgress() {
  // In the states `reset` and `final`, and before a first state is set, there is nothing to do
  // here.
  if (wallState_ == WallState::halfInNextLevel && characterIsThrough()) {
    solidifyBorders(WallState::final);
  } else if (wallState_ == WallState::screenEnd || wallState_ == WallState::waitForScreenEnd) {
    adjustMovableWall(*wallState_);
  }
}

void LevelBorders::switchOff() {
  movableWall_->body()->setActive(false);
  if (const Group* bordersGr = game_.levelGr(level_.numLevels()).bordersGr.get()) {
    for (const auto& border : bordersGr->children()) border->body()->setActive(false);
  }
}

// The wall is just two cells high, so it has to be set at the character's height to bar the way.
// Without an x it keeps its column.
void LevelBorders::standBehindCharacter(std::optional<float> x) {
  movableWall_->setPosition(x.value_or(movableWall_->x()), game_.charGr().y());
  movableWall_->body()->setSensor(false);
}

void LevelBorders::closeWayBack(WallState state) {
  const bool isThrough = state == WallState::final;
  if (isSideways(level_.activeTable().side)) {
    standBehindCharacter(getWallX(state));
    if (isThrough && level_.currLevelIsRunner()) wallState_ = WallState::waitForScreenEnd;
  } else if (isThrough) {
    // For a level entered from above, the top border has been made solid by `solidifyBorders`, so
    // the wall is not needed.
    movableWall_->body()->setSensor(true);
  }
}

void LevelBorders::waitForScreenEnd() {
  const LevelTable& table = level_.activeTable();
  const Bounds& screen = game_.runtime().screen().visible;
  const float scrollX = game_.chapterGr().x();
  // Adding the scroll turns content into screen coordinates. With the level starting at 2000 and
  // the screen at 0, the state changes once the scroll reaches -2000; the wall starts to ride at
  // the next check.
  if ((table.side == Side::right && table.startPoint.x + scrollX <= screen.xMin) ||
      (table.side == Side::left && table.endPoint.x + scrollX >= screen.xMax)) {
    wallState_ = WallState::screenEnd;
  }
  movableWall_->setY(game_.charGr().y());
}

void LevelBorders::rideScreenEdge() {
  const std::optional<Side> nextSide = level_.sideOf(level_.activeLevelNum + 1);
  if (!isSideways(nextSide)) return;
  const Bounds& screen = game_.runtime().screen().visible;
  const bool goesRight = nextSide == Side::right;
  const float beyondEdge = kWallSize.x / 2 - kWallInsideScreen;
  // Places the inner face 20 units inside the screen: going right, the centre lies half a width
  // less 20 left of the edge. Subtracting the scroll leads back to content units.
  float x = (goesRight ? screen.xMin - beyondEdge : screen.xMax + beyondEdge) - game_.chapterGr().x();
  if (const auto farthestBack = getWallX(WallState::final); farthestBack && level_.currLevelIsRunner()) {
    // Keeps the wall from falling behind its final place: going right, an edge position of 1850
    // with a final place of 1900 gives 1900.
    x = goesRight ? std::max(x, *farthestBack) : std::min(x, *farthestBack);
  }
  standBehindCharacter(x);
}

// In the edge column of the level that the character came from.
std::optional<float> LevelBorders::getWallX(WallState purpose) const {
  const Side side = level_.activeTable().side;
  if (level_.activeLevelNum == 1 || !isSideways(side)) return std::nullopt;
  const LevelTable& previous = level_.table(level_.activeLevelNum - 1);
  // While crossing, the wall's centre is 40 units from the inner line of that edge column; at the
  // end it stands in the column's middle, closer to the new level.
  const float fromEdge = kCellSize - (purpose == WallState::halfInNextLevel ? kWallInsetWhileCrossing : kCellSize / 2);
  return side == Side::right ? previous.endPoint.x - fromEdge : previous.startPoint.x + fromEdge;
}

bool LevelBorders::characterIsThrough() const {
  const LevelTable& table = level_.activeTable();
  const Vec2 position = game_.charGr().position();
  // Sideways, the centre must be more than half a cell inside the new level. From above it takes
  // 115 units: with the level's top at 1000, y must exceed 1115.
  if (table.side == Side::right) return position.x > table.startPoint.x + kCellSize / 2;
  if (table.side == Side::left) return position.x < table.endPoint.x - kCellSize / 2;
  return position.y > table.startPoint.y + kThroughFromAbove;
}

}  // namespace wz
