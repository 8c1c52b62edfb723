/*
 * Turns chain texts into tables and checks what comes out, from single cells to whole chains.
 * buildTable reads the text and collects faults with their line numbers instead of stopping at the
 * first; checkChain then judges whether the levels fit together and can be played. Most tests
 * start from one valid chain, kChain, and change a small piece of it to provoke a certain report.
 * The last test looks at the dictionary that the entries' names come from.
 */
#include "levels/chapterTable.h"

#include <gmock/gmock.h>

#include <map>

#include "levels/chainRules.h"
#include "levels/elementDictionary.h"
#include "levels/legend.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps every rule of a shipped chain.
const std::string kChain = R"(1 runner
.@.....E.
####__D##

2 runner right -4  // a comment, with // in it
######.##
bbbbbbbbb
<<<<<>>>>
********b  ........
@*******.
######^##
legend ^ lift:6
at 5,9 sweet
at 5,1 <

3 runner top 3
.........
#..@#####
dragon 1,6 tail_onlyedge back

4 puzzle right -1
.........
@.O.K....
###R.Hh.#  w
#.......#
#.g.....#  ..~ ..%
#.......#
####G####
legend g gear nailL_c
sun 3 160
racksCanActivateGears
> drag  O to 4   // onto the axle
trap drag character to 2 ; wait rack ; tap lever

5 runner bottom
#...@...#
#.......#
#.......#
#.......#
#.......#
E.......E
#########
dragon 4,7 head_left front neck
)";

// Replaces the first occurrence only. A piece that does not occur in kChain makes find return
// npos, and replace then throws std::out_of_range, so a stale entry in a list of mistakes cannot
// go unnoticed.
std::string changed(std::string_view from, std::string_view to) {
  std::string text = kChain;
  return text.replace(text.find(from), from.size(), to);
}

// Rows and columns count from 1, and the names keep the order in which the cell holds its entries.
std::vector<std::string> namesAt(const LevelTable& level, int row, int column) {
  std::vector<std::string> names;
  for (const CellInfo& entry : level.at(row, column)) names.push_back(entry.name);
  return names;
}

// Writes one line per fault as "line: reason", in the order found. An empty result means no
// faults, which the tests use to show that their starting text is valid.
std::string describe(const std::vector<TableFault>& faults) {
  std::string text;
  for (const TableFault& fault : faults) text += std::to_string(fault.line) + ": " + fault.reason + "\n";
  return text;
}

TEST(ChapterTable, ReadsPropertiesCellsCandidatesDragonsAndSolutions) {
  const ChapterTable table = buildTable(kChain);
  ASSERT_EQ(describe(table.faults), "");
  EXPECT_THAT(readRunnerFlags(kChain), ElementsAre(true, true, true, false, true));

  const LevelTable& hall = table.levels[1];
  EXPECT_EQ(std::tuple(hall.side, hall.offset, hall.numRows, hall.numColumns), std::tuple(Side::right, -4, 6, 9));
  // A cell is row, column and level number, so this is row 5, column 1 of level 2, where the text
  // has its '@'.
  EXPECT_EQ(hall.charInitCell, (Cell{5, 1, 2}));
  EXPECT_EQ(findEntry(hall.at(6, 7), ElementKind::lift)->cells, 6);
  EXPECT_FALSE(hall.exitCell);

  const LevelTable& puzzle = table.levels[3];
  EXPECT_EQ(puzzle.exitCell, (Cell{7, 5, 4}));
  EXPECT_EQ(std::pair(puzzle.sun->column, puzzle.sun->angle), std::pair(3, 160.f));
  EXPECT_TRUE(puzzle.racksCanActivateGears);
  // The layers of this cell come from different places: the wall behind is added by the builder,
  // the gear and nail come from the legend's 'g', and the smudge and brick from the two extra
  // groups at the end of the row.
  EXPECT_THAT(namesAt(puzzle, 5, 3),
              ElementsAre("block_yellowDark", "gear", "nailL_c", "block_smudge1", "back_brick3rows"));
  // The 'w' written after the row takes the place of the masonry that '#' would give.
  EXPECT_THAT(namesAt(puzzle, 3, 1), ElementsAre("block_blackWindow"));
  EXPECT_EQ(puzzle.dummyColumns, 4);
  // Column 13 is the last of the 9 + 4 columns, so a dummy column can be read like any other cell.
  EXPECT_THAT(puzzle.at(7, 13), IsEmpty());
  ASSERT_EQ(puzzle.solution.size(), 1u);
  // The line number is kept with the move. The trailing comment is cut off, but the double space
  // inside the move stays.
  EXPECT_EQ(std::pair(puzzle.solution[0].line, puzzle.solution[0].text), std::pair(32, std::string("drag  O to 4")));
  ASSERT_EQ(puzzle.traps.size(), 1u);
  std::vector<std::string> trapMoves;
  // A trap is a single line split at its semicolons, with the spaces around each move removed.
  for (const SolutionLine& move : puzzle.traps[0]) trapMoves.push_back(move.text);
  EXPECT_THAT(trapMoves, ElementsAre("drag character to 2", "wait rack", "tap lever"));

  EXPECT_EQ(table.possible[CollectibleKind::sweets].size(), 16u);
  EXPECT_EQ(table.possible[CollectibleKind::spiders].front(), (Candidate{{3, 1, 2}, Side::left}));
  ASSERT_EQ(table.dragons.size(), 2u);
  const DragonData& tail = table.dragons[0];
  EXPECT_EQ(std::tuple(tail.cell, tail.name, tail.depth, tail.neck),
            std::tuple(Cell{1, 6, 3}, DragonLook::tailOnlyEdge, DragonDepth::back, false));
  EXPECT_TRUE(table.dragons[1].neck);
}

TEST(ChapterTable, LevelsBeforeTheStartAreEmptyButKeepTheirPlace) {
  // Levels before the start lose their grid and exit but keep side, offset and size, so that later
  // levels stay where they were. The candidates of level 2 are kept too, and all 16 sweets can
  // still be counted.
  const ChapterTable table = buildTable(kChain, {.startLevel = 5});
  const LevelTable& puzzle = table.levels[3];
  EXPECT_TRUE(puzzle.isEmpty && puzzle.grid.empty() && !puzzle.exitCell);
  EXPECT_EQ(std::tuple(puzzle.side, puzzle.offset, puzzle.dummyColumns), std::tuple(Side::right, -1, 0));
  EXPECT_EQ(table.levels[1].numRows, 6);
  EXPECT_EQ(table.levels[4].grid, buildTable(kChain).levels[4].grid);
  EXPECT_EQ(table.possible[CollectibleKind::sweets].size(), 16u);
}

TEST(ChapterTable, MasonrySuitsItsNeighboursEvenInTheNextLevel) {
  const ChapterTable table = buildTable(R"(
    style floor2 floor
    runner
    @.#.....  .......|
    #.#####.  .......|
    ........  .....,.|
    ######..  .......|
    runner bottom
    ##..@
    ##...
    bare)",
                                        {.chapter = 2});
  ASSERT_EQ(describe(table.faults), "");
  // What lies beneath a block decides its look. The block at 1,3 rests on masonry and gets the
  // ornament, while 2,3 has an open cell below and gets a shadow. 4,1 stands on the '#' of the
  // next level and 4,3 above an open cell there, which is why they differ within the same row.
  const std::map<std::pair<int, int>, std::vector<std::string>> expected{{{1, 3}, {"block_pinkOrnament"}},
                                                                         {{2, 3}, {"block_pink1Shadow_180"}},
                                                                         {{2, 4}, {"block_pink2Shadow_180"}},
                                                                         {{4, 1}, {"block_pinkOrnament"}},
                                                                         {{4, 3}, {"block_pink2Shadow_180"}},
                                                                         {{3, 2}, {"block_pinkDark"}},
                                                                         {{2, 2}, {"block_pinkDark"}},
                                                                         {{3, 6}, {}},
                                                                         {{3, 7}, {}},
                                                                         {{1, 8}, {"columnpink_4"}},
                                                                         {{2, 8}, {}}};
  for (const auto& [cell, names] : expected) {
    EXPECT_EQ(namesAt(table.levels[0], cell.first, cell.second), names) << cell.first << "," << cell.second;
  }
  // The word "bare" keeps the second level's blocks plain.
  EXPECT_THAT(namesAt(table.levels[1], 1, 1), ElementsAre("block_pink"));
}

TEST(ChapterTable, ACornerGetsAFloorOnlyWhereItIsWalkedOn) {
  // The corner at 2,1 lies under the open start cell and gets the walkable look, whereas the one
  // at 2,4 is covered by '#'.
  const LevelTable level = buildTable("bare\nrunner\n@.##\nF7F7").levels[0];
  EXPECT_THAT(namesAt(level, 2, 1), ElementsAre("block_yellowTriangleSingle_grad_R"));
  EXPECT_THAT(namesAt(level, 2, 4), ElementsAre("block_yellowTriangleSingle"));
}

TEST(ChapterTable, EveryCastleHasTheStandardLegendButForSlopesAndTheLamp) {
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    std::string lacking;
    for (const auto& [symbol, words] : standardLegend()) {
      // Each symbol is tried alone in the last cell of an otherwise valid level. '@' is left out
      // of that row because the level has its start cell already. The rows above hold columns one,
      // two and four cells high, so a castle that lacks one of these would fail for nearly all
      // symbols.
      const std::string row = symbol == '@' ? "...." : std::string("...") + symbol;
      const std::string text = "runner\n@|||\n#.||\n##.|\n##.|\n" + row;
      if (!buildTable(text, {.chapter = chapter}).faults.empty()) lacking += symbol;
    }
    EXPECT_EQ(lacking, chapter == 3 ? "/\\" : chapter == 6 ? "/\\i" : "i") << chapter;
  }
}

// Replacing from with to in kChain must lead to the report.
struct Mistake {
  std::string_view from, to, report;
};

TEST(ChapterTable, AFaultyTextIsReportedWithLineAndReason) {
  const Mistake mistakes[]{
      {"1 runner", "sun 1 1\n1 runner", "1: this belongs under a heading"},
      {"3 runner top", "9 runner top", "16: this is level 3, not 9"},
      {"top 3", "up 3", "16: the side must be"},
      {"top 3", "top three", "16: only an offset"},
      {"#..@#####", "#..@####", "18: this row has 8 cells, but the first has 9"},
      {"#..@#####", "#..@##$##", "18: '$' in column 7 is not in the legend"},
      {"#..@#####", "#...#####", "16: the level has no start cell"},
      {"#..@#####", "#.@@#####", "18: the level already has a start cell"},
      {".@.....E.\n####__D##", "@..", "2: a runner has 4 to 9 columns, not 3"},
      {"#.......#\n####G", "####G", "21: a puzzle has 7 rows, not 6"},
      {"####G####", "####.####", "21: the puzzle has no gate"},
      {"sun 3 160", "son 3 160", "30: a level has at most 7 rows, and \"son\" is no keyword"},
      {"sun 3 160", "sun 3", "30: expected \"sun COLUMN DEGREES\""},
      {"sun 3 160", "sun 10 160", "30: the sun needs a column"},
      {"..~ ", "..C ", "26: \"chest\" in column 3 would change the play"},
      {"..~ ", "..w ", "26: \"block_blackWindow\" in column 3 would change the play"},
      {"at 5,9 sweet", "at 7,9 sweet", "13: \"7,9\" is not a cell"},
      {"at 5,9 sweet", "at 5,9 block_pink", "13: \"block_pink\" belongs to the castle of chapter 2"},
      {"lift:6", "lift:0", "11: unknown entry \"lift:0\""},
      {"at 5,9 sweet", "style fill gear", "13: \"gear\" is the wrong kind of entry"},
      {"tail_onlyedge", "wing", "19: no dragon looks like \"wing\""},
      {"wait rack ;", "wait rack ; ;", "33: a move is missing between two"},
      {"at 5,1 <", "trap drag character to 3", "14: a runner level has nothing to lose"},
      {"5 runner bottom\n#...@", "5 puzzle left\n#G..@",
       "35: Level 5 must be runner, because it is on the left of a puzzle!"},
  };
  for (const auto& [from, to, report] : mistakes) {
    // The first fault must be the expected one; more may follow, because one mistake can upset
    // later lines as well.
    EXPECT_THAT(describe(buildTable(changed(from, to)).faults), testing::StartsWith(std::string(report)));
  }
}

TEST(ChapterTable, AnyTextGivesLevelsThatAreSafeToBuild) {
  // The fixed seed makes the 1000 rounds repeat exactly, and a failure prints the text that caused
  // it.
  Random random(7);
  for (int round = 0; round < 1000; ++round) {
    std::string text = kChain;
    for (int edits = random.range(1, 6); edits > 0; --edits) {
      const int at = random.range(0, static_cast<int>(text.size()) - 1);
      // Each edit swaps up to three characters for up to four copies of one that matters to the
      // reader, such as a line break, a digit, a legend symbol or a byte outside ASCII. It can
      // therefore also be a pure insertion or deletion.
      text.replace(at, random.range(0, 3), random.range(0, 4),
                   random.pick(std::string_view("\n 0179-,#@|^.\xff")).value());
    }
    const ChapterTable table = buildTable(text);
    // The faults are of no interest here; the call only has to cope with whatever table comes out.
    checkChain(table);
    for (const LevelTable& level : table.levels) {
      // Code that builds a level may index the grid by these sizes, so they must agree even for a
      // faulty text.
      ASSERT_EQ(std::ssize(level.grid), level.numRows) << text;
      for (const auto& row : level.grid) ASSERT_EQ(std::ssize(row), level.numColumns + level.dummyColumns) << text;
    }
  }
}

TEST(ChainRules, EachRuleCatchesItsMistake) {
  ASSERT_EQ(describe(checkChain(buildTable(kChain))), "");
  // These texts can be read, but the levels they describe do not work. "at 5,2 sweet", for
  // instance, lands on a cell that has a '*' already, and dropping the sweet at 5,9 leaves 15
  // candidates where 16 are needed.
  const Mistake mistakes[]{
      {"@.O.K", "@.OKK", "one key and one gate"},
      {"@.O.K", "@.OEK", "a puzzle has no entrance"},
      {"#.......#\n####G####", "#...G...#\n####.####", "6,5: the gate must be on the edge"},
      {"5 runner bottom", "5 runner bottom 4", "7,5: the gate must be on the edge, facing an open cell"},
      {"right -4", "right -7", "no way leads from the level before"},
      {"at 5,1 <", "at 5,1 < cornerLeft", "5,1: the start cell is solid"},
      {"4 puzzle right -1", "4 puzzle left -1", "overlaps level 2"},
      {"R.Hh.#", "R...H#", "the rack has no room"},
      {"sun 3 160", "at 7,5 rackVer", "the rack has no room"},
      {"sun 3 160", "at 1,5 croc", "a crocodile needs a cell above"},
      {"sun 3 160", "at 7,1 chest", "the chest is inside the earth"},
      {"lift:6", "lift:6 hatchLOpen", "the hatchLOpen works in puzzles only"},
      {"lift:6", "lift:9", "the lift climbs out of the chain"},
      {"######.##", "#########", "the lift is blocked at 1,7 of level 2"},
      {"lift:6", "lift:2", "no lift reaches it"},
      {"at 5,9 sweet", "", "needs 16 candidates for sweets"},
      {"at 5,9 sweet", "at 5,2 sweet", "two candidates share the cell"},
      {"at 5,9 sweet", "at 1,1 sweet", "the candidate is inside the earth"},
      {"sun 3 160", "at 1,1 sweet", "too near the end for sweets"},
      {"__D", "___", "needs the entrance and its drawbridge"},
      {"E.......E", "E........", "entrances at 6,1 and 6,9"},
      {"dragon 4,7", "dragon 4,6", "needs its dragon at 4,7"},
  };
  for (const auto& [from, to, report] : mistakes) {
    // The report may stand anywhere in the list, since a single change often breaks several rules.
    EXPECT_THAT(describe(checkChain(buildTable(changed(from, to)))), HasSubstr(std::string(report)));
  }
}

TEST(ChainRules, DummyColumnsHoldSceneryAndMayLieUnderEmptyCells) {
  // The dummy cells are columns 10 to 13 of the puzzle. A level on its right starts in column 10,
  // so its '#' in column 2 meets the second dummy cell: ".#.." overlaps and "..#." does not.
  const auto report = [](const std::string& dummies, const std::string& nextSide) {
    std::string text = "bare\npuzzle\n@K......G" + dummies + "\n";
    for (int row = 2; row <= kMaxRows; ++row) text += ".............\n";
    return describe(checkChain(buildTable(text + "runner " + nextSide + "\n@#..")));
  };
  EXPECT_THAT(report("..#.", "right"),
              testing::AllOf(HasSubstr("needs no dummy columns"), testing::Not(HasSubstr("overlaps"))));
  EXPECT_THAT(report(".#..", "right"), HasSubstr("1,2: overlaps level 1"));
  // The '=' in column 10 passes as scenery, and only the crate in column 11 is reported.
  EXPECT_THAT(report("=C..", "bottom"),
              testing::AllOf(HasSubstr("1,11: dummy columns hold scenery only"), testing::Not(HasSubstr("1,10"))));
}

TEST(ElementDictionary, HoldsEveryEntryWithItsDerivedKeys) {
  const ElementDictionary dictionary(Platform::linuxDesktop);
  std::map<ElementKind, int> counts;
  // These totals change with each entry added to or removed from the dictionary. The three kinds
  // checked below make up 267 of the 291 entries.
  for (const auto& [name, entry] : dictionary.entries()) ++counts[entry.info.bl];
  EXPECT_EQ(dictionary.entries().size(), 291u);
  EXPECT_EQ(counts[ElementKind::earth], 93);
  EXPECT_EQ(counts[ElementKind::ornamentSolid], 49);
  EXPECT_EQ(counts[ElementKind::ornamentPassThrough], 125);

  // Shows how an ending of the name turns into placement: "_low" shifts the piece by 58, "_left"
  // rotates it by -90 and "_R" mirrors it with a horizontal scale of -1. The type that remains
  // names the picture, which several entries can thus share.
  const auto look = [&](const char* name) {
    const CellInfo info = dictionary.find(name).value().info;
    return std::tuple(info.type, info.offY, info.rot, info.xSc, info.ySc);
  };
  EXPECT_EQ(look("block_redDarktop3_low"), std::tuple("block_redDarktop3", 58, 0, 1, 1));
  EXPECT_EQ(look("block_redDarktop2_left"), std::tuple("block_redDarktop2", 0, -90, 1, 1));
  EXPECT_EQ(look("block_pinkDarktop2bot"), std::tuple("block_pinkDarktop2", 0, 0, 1, -1));
  EXPECT_EQ(look("back_brickTall_flipleft_pinB"), std::tuple("back_brickTall", 0, 0, -2, 2));
  EXPECT_EQ(look("block_greenTriangleSingle_grad2_R"), std::tuple("block_greenTriangleSingle_grad2", 0, 0, -1, 1));

  const auto column = [](Platform platform) {
    const CellInfo info = ElementDictionary(platform).find("columncreme").value().info;
    return std::pair(info.alpha.value(), info.blend);
  };
  // The same ornament is blended differently on each platform, so the dictionary has to be built
  // for the right one.
  EXPECT_EQ(column(Platform::ios), std::pair(0.2f, OrnamentBlend::custom));
  EXPECT_EQ(column(Platform::android), std::pair(0.15f, OrnamentBlend::additive));
}

}  // namespace
}  // namespace wz
