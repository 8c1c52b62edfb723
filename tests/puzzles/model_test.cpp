#include <gmock/gmock.h>

#include "puzzles/explore/explorer.h"
#include "puzzles/model/analysis.h"
#include "puzzles/model/routes.h"
#include "puzzles/model/world.h"
#include "puzzles/report/report.h"

namespace wz::puzzles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The rows lie at the bottom of the grid.
PuzzleReport report(const std::string& rows, const std::string& lines = "") {
  std::string sky;
  for (auto row = std::ranges::count(rows, '\n'); row < kMaxRows - 1; ++row) sky += ".........\n";
  return reportPuzzle(buildTable("puzzle\n" + lines + sky + rows), 1);
}

TEST(PuzzleModel, FindsTheShortestSolutionOfEachMechanism) {
  const struct {
    const char* rows;
    const char* lines;
    std::vector<std::string> solution;
  } cases[] = {
      {"......C..\n.....##..\n@......KG\n####.####\n#########", "", {"drag chest 3,7 to 5", "drag character to 9"}},
      {"O........\n####.....\n@....V.KG\n####Rv###\n#####.###",
       "",
       {"drag gear 3,1 to 5", "wait rack", "drag character to 9"}},
      {"@......KG\n####{####\n!###.####\n#########", "", {"tap lever", "drag character to 9"}},
      {"..@K.#...\n####.#...\nU.......G\n######Z##\n#########",
       "",
       {"drag harp 5,1 to 6", "wait croc", "drag harp 5,6 to 4", "drag character to 5", "drag character to 9"}},
      {"..@K.#...\n..##.#...\nM.....B.G\n#########",
       "sun 2 180\nlegend M mirror:45\n",
       {"drag mirror 6,1 to 2", "wait ghost", "drag character to 5", "drag character to 9"}},
      {"#########\n.......KG\nP..######\n#.@######\n#########",
       "",
       {"drag potion 5,1 to 2", "drag character to 2", "drag character to 9"}},
  };
  for (const auto& [rows, lines, solution] : cases) {
    const PuzzleReport puzzle = report(rows, lines);
    EXPECT_EQ(puzzle.solution, solution) << rows;
    EXPECT_THAT(puzzle.unused, IsEmpty()) << rows;
  }
}

TEST(PuzzleModel, TellsWhatAPuzzleCanDoWithout) {
  const PuzzleReport pushed = report("C........\n##.......\n.@C....KG\n####.####\n#########");
  EXPECT_EQ(pushed.moves, 1);
  EXPECT_TRUE(pushed.walkable);
  EXPECT_THAT(pushed.unused, testing::Contains("chest 3,1"));
  EXPECT_THAT(pushed.solution, ElementsAre("drag chest 5,3 to 5", "drag character to 9"));

  // A crocodile whose barrier is in nobody's way, a ghost off the way and a bridge that nothing stands on; a bridge
  // that is crossed is needed.
  const struct {
    const char* rows;
    const char* lines;
    std::vector<std::string> unused;
  } cases[] = {
      {"......C..\n.....##Z.\n@......KG\n####.####\n#########", "", {"croc 4,8"}},
      {"..@K.#..B\n..##.#...\nM.......G\n#########", "sun 2 180\nlegend M mirror:45\n", {"mirror 6,1", "ghost 4,9"}},
      {"==.......\n......C..\n.....##..\n@......KG\n####.####\n#########", "", {"bridge 2,1"}},
      {"@......KG\n###===###\n###...###", "", {}},
  };
  for (const auto& [rows, lines, unused] : cases) EXPECT_EQ(report(rows, lines).unused, unused) << rows;

  EXPECT_EQ(report("@......KG\n###..####\n#########").moves, 0);
  EXPECT_THAT(report("...@...K.\n#.#######\n#G#######").leaks, ElementsAre("5,9"));
}

// The game is the judge: a flat rack slides out from under a character that has been dragged, which rolls, and it
// carries one only after a reset, before its first drag.
TEST(PuzzleModel, LetsAFlatRackSlideUnderTheCharacter) {
  const struct {
    const char* row;  // above the rack, whose first cell the gear takes it off
    int dragTo;       // 0: not at all
    Spot ends;
    Event event;
    bool delicate;
  } cases[] = {
      {"@.....K.G", 2, spotAt(5, 2), Event::rackDrops, false},
      {"@.....K.G", 3, spotAt(4, 3), Event::rideAcross, false},
      {".@....K.G", 0, spotAt(5, 2), Event::rackDrops, true},
      {".C@...K.G", 0, spotAt(4, 3), Event::jam, true},
  };
  for (const auto& [row, dragTo, ends, event, delicate] : cases) {
    const std::string rows =
        std::string(".........\n.........\n.........\n") + row + "\n#Hh.#####\n##R..O###\n#########";
    const Board board = Board::of(buildTable("puzzle\n" + rows).levels.front());
    const Rules rules(board);
    Traces traces;
    World world = World::atStart(rules, traces);
    for (int column = 1; column < dragTo; ++column) world.drag(kCharacter, Dir::right);
    World seated(rules, world.state(), traces);
    const int gear = static_cast<int>(board.pieces.size()) - 1;
    for (int i = 0; i < 3; ++i) seated.drag(gear, Dir::left);
    seated.finish();

    EXPECT_EQ(seated.state().pieces[kCharacter], ends) << row << " dragged to " << dragTo;
    EXPECT_TRUE(seated.events() & flag(event)) << describe(seated.events());
    EXPECT_EQ((seated.events() & kDelicateEvents) != 0, delicate) << describe(seated.events());
  }
}

// The game is the judge: a mirror cart in a pit one cell wide, over earth or a sleeping crocodile, is a floor that a
// child can cross or stand on. On open ground its tilted plate is no footing.
TEST(PuzzleModel, CountsAMirrorThatFillsAPitAsAFloor) {
  const struct {
    const char* rows;
    std::vector<std::string> solution;
  } cases[] = {
      {"@.M...K.G\n####.####\n#########", {"drag mirror 5,3 to 5", "drag character to 9"}},
      {"@........\n###......\n..M...K.G\n###.#####\n#########",
       {"drag mirror 5,3 to 4", "drag character to 4", "drag character to 9"}},
  };
  for (const auto& [rows, solution] : cases) {
    const PuzzleReport puzzle = report(rows);
    EXPECT_EQ(puzzle.solution, solution) << rows;
    EXPECT_TRUE(puzzle.events & flag(Event::overMirror)) << rows << ": " << describe(puzzle.events);
    EXPECT_EQ(puzzle.events & kDelicateEvents, 0) << rows << ": " << describe(puzzle.events);
  }

  const auto footing = [](const char* rows, int mirrorTo, bool crocSleeps) {
    const Board board =
        Board::of(buildTable(std::string("puzzle\n.........\n.........\n.........\n") + rows).levels.front());
    const Rules rules(board);
    Traces traces;
    const World start = World::atStart(rules, traces);
    State state = start.state();
    state.sleepingCrocs = crocSleeps;
    World world(rules, state, traces);
    for (int column = 3; column < mirrorTo; ++column) world.drag(1, Dir::right);
    while (world.drag(kCharacter, Dir::right) == World::Step::moved) continue;
    return start.events() | world.events();
  };
  const Events overCroc = footing(".........\n@.M......\n####.####\n####Z####", 5, true);
  EXPECT_TRUE(overCroc & flag(Event::overMirror)) << describe(overCroc);
  EXPECT_FALSE(overCroc & flag(Event::perch)) << describe(overCroc);
  const Events onOpenGround = footing("..@......\n.........\n..M......\n#########", 0, false);
  EXPECT_TRUE(onOpenGround & flag(Event::perch)) << describe(onOpenGround);
}

// A flat rack runs a little higher than the leaf of a closed hatch: what stands over both rides along, and what stands
// on the leaf alone is caught by the arriving rack, which the model leaves to luck.
TEST(PuzzleModel, CarriesACrateOverAClosedHatchOnAFlatRack) {
  const struct {
    const char* rows;  // the gear is dragged onto the axle under the rack, which then runs two cells to the right
    Spot crateEnds;
    bool delicate;
  } cases[] = {
      {"@..C.....\n##Hh]..##", spotAt(4, 6), false},
      {"@..C.....\n##Hh...##", spotAt(4, 6), false},
      {"@....C...\n##Hh.]###", spotAt(4, 6), true},
  };
  for (const auto& [rows, crateEnds, delicate] : cases) {
    const std::string text = std::string("puzzle\n.........\n.........\n.........\n") + rows + "\n###R.O###\n#########";
    const Board board = Board::of(buildTable(text).levels.front());
    const Rules rules(board);
    Traces traces;
    World world = World::atStart(rules, traces);
    for (int i = 0; i < 2; ++i) world.drag(2, Dir::left);
    world.finish();

    EXPECT_EQ(world.state().pieces[1], crateEnds) << rows << ": " << writeSpot(world.state().pieces[1]);
    EXPECT_EQ((world.events() & kDelicateEvents) != 0, delicate) << rows << ": " << describe(world.events());
  }
}

// As in the game, a harp that stands beside the crocodile from the start plays nothing: it has to be brought.
TEST(PuzzleModel, LetsOnlyAHarpThatIsBroughtPlayTheCrocodileToSleep) {
  const Board board = Board::of(buildTable("puzzle\n.........\n.........\n.........\n.........\n@..U....G\n"
                                           "####Z####\n#########")
                                    .levels.front());
  const Rules rules(board);
  Traces traces;
  const World start = World::atStart(rules, traces);
  EXPECT_EQ(start.state().sleepingCrocs, 0);

  World away(rules, start.state(), traces);
  away.drag(1, Dir::left);
  away.finish();
  EXPECT_EQ(away.state().sleepingCrocs, 0);
  World back(rules, away.state(), traces);
  back.drag(1, Dir::right);
  back.finish();
  EXPECT_EQ(back.state().sleepingCrocs, 1);
  EXPECT_TRUE(back.events() & flag(Event::lull));
}

TEST(Routes, LeadPastEverySweetAndNameWhatStrandsAPlayer) {
  const std::string onward = "\nrunner right\n....\n....\n@...\n####";
  const ChapterTable sound = buildTable("runner\n*.@...#\n####..#\n###....\n#######" + onward);
  const Routes routes(sound, 1);
  EXPECT_THAT(routes.faults(), IsEmpty());
  EXPECT_EQ(routes.nextColumn({1, 3, 1}, std::vector<Cell>{{1, 1, 1}}), 1);
  EXPECT_EQ(routes.nextColumn({1, 1, 1}, {}), 5);
  EXPECT_EQ(routes.nextColumn({3, 5, 1}, {}), 8);

  const ChapterTable pit = buildTable("runner\n..@...#\n.###..#\n*##....\n#######" + onward);
  EXPECT_THAT(Routes(pit, 1).faults(), ElementsAre(HasSubstr("stranded at 3,1"), HasSubstr("sweet at 3,1")));
}

TEST(Explorer, MeetsASketchAndSaysWhereOneIsMalformed) {
  const auto sketches = readSketches("sketch a\nfrom left\nstart 5,1\nkey 3,7\ngate 5,9\npieces O LR V\nwant rideUp");
  const auto proposal = explore(sketches.front(), 1, 8000);
  ASSERT_TRUE(proposal);
  EXPECT_THAT(proposal->verdict.faults, IsEmpty());

  std::string rows;
  for (const std::string& row : proposal->layout.picture()) rows += (rows.empty() ? "" : "\n") + row;
  EXPECT_THAT(describe(report(rows).events), HasSubstr("rideUp"));
  EXPECT_THAT([] { readSketches("sketch a\nwant cake"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
}

// A picture may draw the start, the key and the gate that lines have given already.
TEST(Explorer, FillsInAPartlyDrawnPicture) {
  const std::string head = "sketch a\nfrom left\nstart 5,1\nkey 5,6\ngate 5,9\npieces C\nmoves 2\n";
  const std::string picture = ".........\n.........\n.........\n..?????..\n@????K??G\n####.####\n#########\n";
  const auto sketches = readSketches(head + picture);
  const auto proposal = explore(sketches.front(), 1, 2000);
  ASSERT_TRUE(proposal);
  EXPECT_THAT(proposal->verdict.faults, IsEmpty());
  EXPECT_THAT(proposal->layout.picture(), ElementsAre(".........", ".........", ".........", testing::_,
                                                      testing::MatchesRegex("@....K..G"), "####.####", "#########"));

  EXPECT_THAT([&] { readSketches(head + "pieces K\n" + picture); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("more than one key")));
}

}  // namespace
}  // namespace wz::puzzles
