/*
 * Sets up a running game from a written level chain and plays it with a simulated hand. The
 * constructor stores the chain, completes the element table, builds the context, levels and
 * character, starts the active level and lets the warm-up pass. After that a callback in each
 * frame checks the active level and resets it when the check fails, while the drag, settle and
 * reset helpers move time on through `hand`.
 */
#include "support/level_engine/testGame.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/physics/physics.h"

namespace wz {
namespace {

constexpr std::string_view kChamber = "\nrunner bottom 30\n@...\n####\n";
constexpr Ms kHoldBeforeLettingGo = 400ms;
constexpr int kTicksToNoticeMotion = 3;

}  // namespace

TestGame::TestGame(const TestGameDef& def, Ms warmUp)
    : TestCommon({.seed = def.seed}, def.build),
      modules_(def.elements.modules.begin(), def.elements.modules.end()),
      elements_(def.elements) {
  runtime.log().setDebugEnabled(true);
  loadProgress(def);
  modules_.insert(modules_.end(), standInModules().begin(), standInModules().end());
  elements_.modules = modules_;
  if (!elements_.createDragon) elements_.createDragon = &createStandInDragon;

  runtime.physics().start();
  Group& backDragons = stage.add<Group>();
  auto& chapterGr = stage.add<ChapterGroup>();
  chapterGr.progressAllowsGifts = true;
  chapterGr.dragonAllowed = def.dragonAllowed;
  // The hooks passed in as `*this` go through `context_`, which is null until this assignment is
  // done, so creating levels has to be a later step.
  context_ = std::make_unique<GameContext>(GameSetup{common, profiles, levels, elements_, *this, chapterGr, backDragons,
                                                     trapped, def.chapter, def.startLevel});
  context_->createLevels();
  if (def.createCharacter) {
    def.createCharacter(chapterGr.actors, *context_);
  } else {
    chapterGr.actors.add<StandInCharacter>(*context_);
  }
  // `updateCamera` frames a level only when it changes, so the first one is framed here.
  frameActiveLevel();
  context_->activeLevel().start();
  runtime.onFrame(chapterGr, [this] { onFrame(); });
  hand.wait(warmUp);
}

TestGame::~TestGame() = default;

void TestGame::loadProgress(const TestGameDef& def) {
  // `kChamber` opens with a line break, so a chain that doesn't end in one still keeps its last
  // row separate.
  levels.replaceChain(def.difficulty, def.chapter, "bare\n" + def.chain + std::string(def.addChamber ? kChamber : ""));
  for (const Difficulty difficulty : kDifficulties) levels.initLevels(difficulty);
  profiles.loadProfiles();
  profile().setGameDifficulty(def.difficulty);
  if (def.prepareProfile) def.prepareProfile(profile());
}

void TestGame::frameActiveLevel() {
  const Bounds& screen = runtime.screen().visible;
  // Puts the table's start point on the screen's corner: with the corner at x = -10 and the table
  // at x = 480, the camera is -490, and 480 - 490 = -10.
  const Vec2 camera = Vec2{screen.xMin, screen.yMin} - level().activeTable().startPoint;
  ChapterGroup& chapterGr = context_->chapterGr();
  chapterGr.setPosition(camera);
  chapterGr.targetX = camera.x;
  chapterGr.targetY = camera.y;
  context_->backDragons().setPosition(camera);
}

void TestGame::updateCamera(const CameraUpdate& update) {
  // During a lift ride the picture stays where it is, even if the level changes.
  if (update.changedLevel && !character().onLift) frameActiveLevel();
}

void TestGame::onFrame() {
  if (!context_->activeLevel().checkFrame()) {
    ++automaticResets;
    context_->activeLevel().resetActiveLevel(true);
  }
  context_->chapterGr().charEffects.setPosition(character().position());
}

Vec2 TestGame::pointAt(int row, int column) {
  return context_->chapterGr().localToContent(level().cellToXY({row, column, level().activeLevelNum}));
}

void TestGame::dragToColumn(Block& piece, int column, Ms timePerCell) {
  const Vec2 from = piece.localToContent();
  // Only the x of the target cell counts, so row 1 serves for any piece; keeping `from.y` makes
  // the pull level.
  const Vec2 to{pointAt(1, column).x, from.y};
  hand.press(from);
  // Time grows with distance: from column 2 to 5 at 300 ms a cell is 900 ms. A drag to the piece's
  // own column still takes one cell's time.
  hand.slide(from, to, timePerCell * std::max(1, std::abs(column - piece.cell.column)));
  hand.wait(kHoldBeforeLettingGo);
  hand.lift(to);
  settle();
}

bool TestGame::settle(Ms limit) {
  // A piece just let go may not be marked as moving yet, and without these ticks the wait could
  // end at once.
  hand.step(kTicksToNoticeMotion);
  const auto isMoving = [](Block& block) {
    return block.isMovable() && !block.escapedForever && block.asMovable()->isMoving;
  };
  return hand.waitUntil([&] { return !level().levelMatrix.findIf({}, isMoving); }, limit);
}

void TestGame::reset() {
  context_->activeLevel().resetActiveLevel();
  hand.step();
}

int TestGame::timesNoted(std::string_view line) { return static_cast<int>(std::ranges::count(notes(), line)); }

}  // namespace wz
