#include "level_engine/blockRoles.h"
#include "runtime/physics/physics.h"
#include "support/level_engine/puzzles.h"

namespace wz {
namespace {

using enum BlockName;

// Nine columns with a floor. The closing line break lets the next level's header begin on a line
// of its own when corridors are joined.
constexpr std::string_view kCorridor = "runner right\n@........\n#########\n";

std::string corridors(int count) {
  std::string chain;
  for (int i = 0; i < count; ++i) chain += kCorridor;
  return chain;
}

void rollIntoNextLevel(TestGame& game) {
  const int from = game.level().activeLevelNum;
  Body& body = *game.character().body();
  ASSERT_TRUE(game.hand.waitUntil(
      [&] {
        // Set again at each check so that nothing slows the roll, with the vertical speed kept so
        // that the character can still fall.
        body.setLinearVelocity({900, body.linearVelocity().y});
        return game.level().activeLevelNum > from;
      },
      10'000ms));
}

struct NotedGearTrains : GearTrains {
  explicit NotedGearTrains(GameContext& game) : lines(game.moduleState<StandInNotes>().lines) {}
  static std::unique_ptr<GearTrains> create(GameContext& game) { return std::make_unique<NotedGearTrains>(game); }

  void initLevel(int) override { lines.emplace_back("gears: initLevel"); }
  void resetLevel(int) override { lines.emplace_back("gears: resetLevel"); }
  void destroyLevel(int) override { lines.emplace_back("gears: destroyLevel"); }
  void checkCreateJointsAtStart(int) override { lines.emplace_back("gears: checkCreateJointsAtStart"); }

  std::vector<std::string>& lines;
};

TEST(LevelWindow, MovesOnWithTheCharacterAndRecordsIt) {
  TestGame game({.chain = puzzle({"@.......G", "#########"}) + "runner right 5\n@...\n####\n" +
                          puzzle({"@...C...G", "#########"}, "right -5")});
  game.profile().setPuzzleProgress({.chapter = 1, .level = 1});
  CommonLevel& level = game.level();
  const auto& crate = *game.context().levelGr(3).getLevelObjects().back();
  // Level 3 is two ahead of play, so its crate's body is switched off; the step into level 2
  // switches it on.
  EXPECT_FALSE(crate.body()->isActive());
  EXPECT_FALSE(crate.hearsTouches());
  level.setTrapped(true);

  rollIntoNextLevel(game);
  // With the offset of 5, row 1 of the runner continues row 6 of the puzzle. The character's row
  // number goes from 6 to 1 but its height stays the same, so changedRow is false.
  EXPECT_EQ(game.character().cell, (Cell{1, 1, 2}));
  const CellChange change = game.standIn().cellChanges.back();
  EXPECT_TRUE(change.changedLevel && change.changedCol && !change.changedRow);
  EXPECT_EQ(level.prevLevelMatrix.levelNum, 1);
  EXPECT_EQ(level.findBlock(character, {.levelNum = 1}), nullptr);
  EXPECT_EQ(level.activePuzzleNum, 0);
  EXPECT_FALSE(level.getTrapped());
  EXPECT_TRUE(crate.body()->isActive());
  EXPECT_EQ(game.timesNoted("chamber: init"), 0);

  rollIntoNextLevel(game);
  EXPECT_EQ(game.character().initCell, (Cell{6, 1, 3}));
  EXPECT_EQ(game.timesNoted("scene: enterRunnerLevel"), 1);
  // Puzzles have a count of their own: level 3 is the second puzzle, and 2 is also what the
  // profile records.
  EXPECT_EQ(game.timesNoted("scene: enterPuzzleLevel 2"), 1);
  EXPECT_EQ(game.timesNoted("chest: goneOnCurrentMatrix"), 1);
  EXPECT_EQ(game.timesNoted("chamber: init"), 1);
  // Loaded afresh, so the value below must have been stored and not just held in memory.
  game.profiles.loadProfiles();
  EXPECT_EQ(game.profile().puzzleLastPlayed().level, 2);
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(LevelWindow, DestroysLevelsFarBehindWithAllTheirBodies) {
  TestGame game({.chain = "runner\n@........\n####+####\ndragon 1,5 head_left back\n" + corridors(3),
                 .elements = {.createGearTrains = &NotedGearTrains::create}});
  rollIntoNextLevel(game);
  EXPECT_FALSE(game.level().table(1).isEmpty);
  rollIntoNextLevel(game);
  EXPECT_FALSE(game.level().table(1).isEmpty) << "it was still near the screen at the step";
  rollIntoNextLevel(game);

  EXPECT_TRUE(game.level().table(1).isEmpty);
  EXPECT_EQ(game.context().levelGr(1).numChildren(), 0);
  EXPECT_EQ(game.context().backDragons().numChildren(), 0);
  std::erase_if(game.notes(),
                [](const std::string& line) { return line.starts_with("scene") || line.starts_with("chamber"); });
  EXPECT_THAT(game.notes(), ElementsAre("nail: initBlockInMatrix", "dragon: initBlockInMatrix", "gears: initLevel",
                                        "nail: goneOnCurrentMatrix", "dragon: 1 current", "dragon: 1 previous",
                                        "dragon: 1 out", "gears: destroyLevel", "nail: destroy", "dragon: destroy"));
  game.endGame();
  EXPECT_EQ(game.runtime.physics().numBodies(), 0);
}

TEST(LevelWindow, BuildsNothingBeforeTheStartLevel) {
  TestGame game({.chain = corridors(7),
                 .prepareProfile =
                     [](Profile& profile) {
                       profile.setSweetsBugs(CollectibleKind::bats, 1, {{.cell = {1, 5, 1}}, {.cell = {1, 5, 2}}});
                     },
                 .startLevel = 2});
  EXPECT_EQ(game.character().cell, (Cell{1, 1, 2}));
  // The unbuilt level 1 still takes up its width: nine columns of 220 put the start of level 2 at
  // 1980.
  EXPECT_EQ(game.level().table(2).startPoint.x, 1980);
  EXPECT_EQ(game.context().levelGr(1).numChildren(), 0);
  EXPECT_EQ(game.timesNoted("bug: initBlockInMatrix"), 1);
  EXPECT_EQ(game.level().findBlock(bug), nullptr);
  // Levels are shown up to three past the start: 5 is, 6 is not.
  EXPECT_TRUE(game.context().levelGr(5).isVisible());
  EXPECT_FALSE(game.context().levelGr(6).isVisible());
}

TEST(LevelWindow, MasonryFarAheadHasNoBodiesUntilPlayDrawsNear) {
  TestGame shortGame({.chain = corridors(4)});
  TestGame game({.chain = corridors(40)});
  // The short game is the yardstick: 36 more corridors must add no body.
  EXPECT_EQ(game.runtime.physics().numBodies(), shortGame.runtime.physics().numBodies());

  for (int level = 1; level <= 6; ++level) rollIntoNextLevel(game);
  // Standing in row 1 of level 7 shows that its floor has got bodies by now; without them the
  // character would have dropped through.
  game.dragToColumn(game.character(), 5);
  EXPECT_EQ(game.character().cell, (Cell{1, 5, 7}));
}

TEST(LevelWindow, MotorsFarAheadStandStillUntilPlayDrawsNear) {
  struct Spinner : Block {
    // The wheel's initializer runs before this constructor's body, so the group exists when
    // addBody is given it, although it is declared further down.
    Spinner(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
      Body& body = addBody(wheel, {.parts = {{.shape = CircleShape{10}}}, .isSensor = true});
      body.setGravityScale(0);
      body.setAngularVelocity(90);
    }
    Group& wheel = add<Group>();
  };
  const ElementModule spinner{ElementKind::nail, &createBlock<Spinner>};
  TestGame game({.chain = corridors(4) + "runner right\n@+..\n....\n", .elements = {.modules = {&spinner, 1}}});
  const Group& wheel = dynamic_cast<Spinner&>(*game.context().levelGr(5).getLevelObjects().front()).wheel;
  EXPECT_EQ(wheel.rotation(), 0);

  rollIntoNextLevel(game);
  // One second at 90 degrees a second makes 90, so the wheel began to turn about when level 2
  // became active, three levels before its own.
  game.hand.wait(1000ms);
  EXPECT_NEAR(wheel.rotation(), 90, 5);
}

TEST(LevelWindow, StartsTheTowersOfTheDummyColumnsButNotTheirPlanks) {
  TestGame game({.chain = puzzle({"@.......G.T..", "#########.#=#"})});
  // Past the ninth column stand one T, two # and one =, which makes four.
  EXPECT_EQ(game.context().levelGr(1).getDummyBlocks().size(), 4u);
  EXPECT_EQ(game.timesNoted("ornamentSolid: initBlockInMatrix"), 1);
  EXPECT_EQ(game.timesNoted("bridge: initBlockInMatrix"), 0);
}

TEST(LevelWindow, ShowsDragonsAsTheyComeNearAndOnlyWhenAllowed) {
  for (const bool allowed : {true, false}) {
    const std::string withDragon = std::string(kCorridor) + "dragon 1,5 head_left back\n";
    TestGame game({.chain = corridors(2) + withDragon + withDragon + corridors(1), .dragonAllowed = allowed});
    EXPECT_EQ(game.context().levelGr(3).dragon->isVisible(), allowed);
    const DragonBlock& farthest = *game.context().levelGr(4).dragon;
    EXPECT_FALSE(farthest.isVisible());

    // Level 4 starts three widths of 1980 along, so this shift brings its dragon to where level 1
    // began.
    game.context().backDragons().setX(-3 * 1980);
    game.hand.step(5);
    EXPECT_EQ(farthest.isVisible(), allowed);
  }
}

TEST(LevelWindow, ALiftGoesWithItsRiderIntoTheLevelAbove) {
  TestGame game({.chain = "legend ^ lift:3\nrunner\n@...\n##^#\nrunner top\n@...\n##.#\n....\n"});
  game.context().chapterGr().translate({0, 800});
  Block& platform = game.block(lift);
  game.dragToColumn(game.character(), 3);
  game.hand.wait(2000ms);

  EXPECT_EQ(game.character().cell, (Cell{1, 3, 2}));
  // The lift ends in the gap of the upper level's floor, row 2 column 3. The matrix and the parent
  // group must both name level 2, or the block would be listed in one level and drawn with the
  // other.
  EXPECT_EQ(game.level().getBlockTypeAt({2, 3, 2}).first(), &platform);
  EXPECT_EQ(platform.parent(), &game.context().levelGr(2));
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(Borders, LetTheCharacterInButNeitherItNorACrateBackOut) {
  TestGame game({.chain = "runner\n@...\n####\n" + puzzle({"@..C....G", "#########"}, "right -5")});
  rollIntoNextLevel(game);
  game.dragToColumn(game.character(), 2);
  game.dragToColumn(game.character(), -2);
  EXPECT_EQ(game.character().cell, (Cell{6, 1, 2}));
  // The centre of column 1 is 110 from the level's edge, so the wall lets the character go less
  // than 30 beyond that.
  EXPECT_GT(game.character().x(), game.level().activeTable().startPoint.x + 80);

  // Column 7 is on the far side of the crate, which leaves its way to the left free.
  putAt(game, game.character(), {6, 7, 2});
  game.dragToColumn(game.block(chest), -2);
  EXPECT_EQ(game.block(chest).cell, (Cell{6, 1, 2}));
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(Borders, TheWallRidesTheScreensEdgeBehindTheCharacterOnARunner) {
  TestGame game({.chain = corridors(3)});
  rollIntoNextLevel(game);
  game.dragToColumn(game.character(), 6);
  game.context().chapterGr().translate({-3 * kCellSize, 0});
  game.hand.step(2);

  // Columns 1 to 3 are now off the screen, so column 4 is as far back as the drag gets.
  game.dragToColumn(game.character(), 1);
  EXPECT_EQ(game.character().cell, (Cell{1, 4, 2}));
}

TEST(LostBlocks, TheCharacterIsPulledBackIntoItsLevel) {
  TestGame game({.chain = puzzle({"@.......G", "#########"})});
  putAt(game, game.character(), {6, -3, 1});
  game.hand.step();
  EXPECT_EQ(game.character().cell, (Cell{6, 1, 1}));
  EXPECT_NEAR(game.character().x(), 110, 1);
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(LostBlocks, ResetAPuzzle) {
  TestGame game({.chain = puzzle({"@.C.....G", "###.#####"})});
  Block& crate = game.block(chest);
  // Column 4 of row 7 is the gap in the floor, with nothing beneath it, so the crate drops out of
  // the level.
  putAt(game, crate, {crate.cell.row + 1, 4, 1});
  game.hand.wait(2000ms);
  EXPECT_EQ(game.automaticResets, 1);
  EXPECT_EQ(crate.cell, (Cell{6, 3, 1}));
  EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("cell does not exist: Reseting!")));
}

TEST(LostBlocks, AreGivenUpOnARunnerSoThatTheCharacterCanGoOn) {
  TestGame game({.chain = "runner\n@.C......\n###.#####\n"});
  Block& crate = game.block(chest);
  putAt(game, crate, {crate.cell.row + 1, 4, 1});
  game.hand.wait(2000ms);
  EXPECT_TRUE(crate.escapedForever);
  EXPECT_FALSE(crate.isVisible());

  // Column 3 is where the crate stood; getting there shows that it is no longer in the way.
  game.dragToColumn(game.character(), 3);
  EXPECT_EQ(game.character().cell, (Cell{1, 3, 1}));
  EXPECT_EQ(game.automaticResets, 0);
}

TEST(LostBlocks, FromBeforeTheirPuzzleBeganComeBackWithItsReset) {
  TestGame game({.chain = "runner\n@...\n####\n" + puzzle({"@..C....G", "#########"}, "right -5")});
  Block& crate = *game.level().findBlock(chest, {.levelNum = 2});
  // Row 9 is below the puzzle's seven rows. Level 1 is still the active one, so the crate is given
  // up as on a runner.
  putAt(game, crate, {9, 2, 2});
  game.hand.step();
  ASSERT_TRUE(crate.escapedForever);
  rollIntoNextLevel(game);

  game.reset();
  game.settle();
  game.dragToColumn(crate, 6);
  EXPECT_TRUE(crate.isVisible());
  EXPECT_EQ(crate.cell, (Cell{6, 6, 2}));
}

TEST(Reset, AtAnyTickPutsEveryPieceBack) {
  TestGame game({.chain = puzzle({"@KC.....G", "####.####", "#########"})});
  auto& crate = game.block<MovableBlock>(chest);
  const Vec2 start = crate.positionAtStart;
  // Each pass resets one tick later into the drag, from the press itself up to 44 ticks, to catch
  // the pieces in as many states of motion as possible.
  for (int ticks = 0; ticks < 45; ++ticks) {
    SCOPED_TRACE(ticks);
    const Vec2 grip = game.character().localToContent();
    game.hand.press(grip);
    game.hand.moveTo(grip + Vec2{900, 0});
    game.hand.step(ticks);
    game.context().activeLevel().resetActiveLevel();
    game.reset();

    ASSERT_EQ(game.level().gameStatus, GameStatus::play);
    ASSERT_EQ(game.level().getBlockTypeAt({5, 3, 1}).first(), &crate);
    ASSERT_EQ(game.level().getBlockTypeAt({5, 1, 1}).first(), &game.character());
    ASSERT_TRUE(game.level().getBlockTypeAt({5, 2, 1}).has(key));
    ASSERT_EQ(crate.position(), start);
    ASSERT_EQ(crate.rotation(), 0);
    ASSERT_EQ(crate.velocity(), Vec2{});
    ASSERT_FALSE(game.character().hasKey || game.character().isFocus());
    // The character and the crate, each listed once; a reset that added them again would make
    // more.
    ASSERT_EQ(game.level().getMovableBlocks().size(), 2u);
    game.hand.lift(grip);
    game.hand.wait(500ms);
  }
  EXPECT_EQ(game.timesNoted("chest: reset"), 45) << "a second reset in the same tick is ignored";
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(Reset, InTheTickInWhichTheCharacterCrossesTheEdgeKeepsItInItsPuzzle) {
  TestGame game({.chain = puzzle({"@.......G", "#########"}) + "runner right 5\n@...\n####\n"});
  // The character is already in level 2, but no step has made that level active, so the reset has
  // to win over the crossing.
  putAt(game, game.character(), {1, 1, 2});
  game.context().activeLevel().resetActiveLevel();
  EXPECT_TRUE(game.context().activeLevel().checkFrame());
  game.hand.step();
  EXPECT_EQ(game.level().activeLevelNum, 1);
  EXPECT_EQ(game.character().cell, (Cell{6, 1, 1}));
}

TEST(Reset, LeavesATakenSweetTakenAndAnUntakenOneAfloat) {
  TestGame game({.chain = puzzle({"@.......G", "#########"}), .prepareProfile = [](Profile& profile) {
                   profile.setSweetsBugs(CollectibleKind::sweets, 1, {{.cell = {6, 2, 1}}, {.cell = {2, 5, 1}}});
                 }});
  // Number 1 is the sweet in row 2, although the list above has it second. The one in row 6 lies
  // in the character's path.
  Block& afloat = game.block(sweet, 1);
  Block& taken = game.block(sweet, 2);
  afloat.body()->setGravityScale(0);
  game.dragToColumn(game.character(), 3);
  ASSERT_TRUE(taken.inactive);

  game.reset();
  EXPECT_TRUE(taken.inactive);
  EXPECT_THAT(game.level().getAllBlocksWithTargetName(sweet), ElementsAre(&afloat));
  EXPECT_EQ(afloat.gravityScale(), 0);
}

TEST(Reset, ReachesTheGearTrainsOfALevelWithAxlesButNoRack) {
  TestGame game(
      {.chain = puzzle({"@.O.+...G", "#########"}), .elements = {.createGearTrains = &NotedGearTrains::create}});
  game.notes().clear();
  game.reset();
  // The trains are told first, and joints are asked for once gear, nail and gate have been reset,
  // since a joint ties pieces together where they stand.
  EXPECT_THAT(game.notes(), ElementsAre("gears: resetLevel", "gear: reset", "nail: reset", "gate: reset",
                                        "gears: checkCreateJointsAtStart"));
}

TEST(Reset, OnARunnerBringsBackOnlyTheCharacterAndOnlyWhenAutomatic) {
  TestGame game({.chain = "runner\n@...C....\n#########\n"});
  game.dragToColumn(game.block(chest), 7);
  game.dragToColumn(game.character(), 4);
  game.reset();
  EXPECT_EQ(game.character().cell.column, 4);

  // The argument makes the reset an automatic one: the character returns to column 1 while the
  // crate stays in 7.
  game.context().activeLevel().resetActiveLevel(true);
  EXPECT_EQ(game.level().getBlockTypeAt({1, 1, 1}).first(), &game.character());
  EXPECT_EQ(game.block(chest).cell.column, 7);
}

}  // namespace
}  // namespace wz
