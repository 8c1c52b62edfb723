/*
 * Holds the table of special rules for single puzzles and picks out those of one level. The small
 * helpers build regions and steering effects so that a table row stays short. The table is built
 * once and then lent out by pointer, so its entries must stay where they are for as long as the
 * program runs. Row order matters, because the rules of a level are applied from top to bottom.
 */
#include "level_engine/rules/chapterRule.h"

namespace wz::rule {
namespace {

using enum BlockName;
using enum Difficulty;

constexpr Heading kLeft = Heading::left;
constexpr Heading kRight = Heading::right;

// A lone index turns into a span of one row, so row(5, {3, 4}) covers the cells (5, 3) and (5, 4).
// Mind the braces in the table: {6, 8} given as a whole region is the one cell in row 6, column 8,
// whereas {6, 8} given as the second argument here means columns 6 to 8.
constexpr Region row(int index, GridSpan columns = {1, kMaxColumns}) { return {index, columns}; }
constexpr Region column(int index, GridSpan rows = {1, kMaxRows}) { return {rows, index}; }

// Turns back a block that is heading the wrong way as it starts to fall.
constexpr Steer deflect(BlockName name, Region region, Heading heading, float fallingFasterThan, float vx) {
  // The new speed normally points against the heading or is 0. Once it is set, the heading no
  // longer matches, and the block is left alone until it turns the wrong way again. For example, a
  // potion heading right at 30 and falling at 60, under a threshold of 50 and a vx of -50, is sent
  // left at 50.
  return {.name = name, .region = region, .vx = vx, .heading = heading, .fallingFasterThan = fallingFasterThan};
}

// With no heading asked for, the sideways speed is set anew at every check for as long as the
// block falls fast enough inside the region.
constexpr Steer whileFalling(BlockName name, Region region, float fasterThan, float vx) {
  return deflect(name, region, Heading::any, fasterThan, vx);
}

// Works on its own copy, so it can wrap the result of any other helper.
constexpr Steer unlessDragged(Steer steer) {
  steer.notDragged = true;
  return steer;
}

// Each row gives chapter, level, difficulty, period in ticks, effect and conditions. Conditions
// within a row must all hold, while several trap rows for one level are alternatives, any of which
// is enough. Where two steers fit the same block in the same tick, the later one wins: in 2-32
// hard the first row stops the chest's sideways motion in column 8, and the second then gives it
// -50 if it has reached row 3 and falls faster than 800.
std::vector<ChapterRule> allRules() {
  // clang-format off
  return {
    {2, 32, hard, 5, Steer{chest, column(8, {1, 4}), 0}},
    {2, 32, hard, 5, Steer{.name = chest, .region = column(8, {1, 4}), .vx = -50, .fallingFasterThan = 800, .fromRow = 3}},
    {2, 43, hard, 5, Trap{}, {AxleFree{1}, In{character, row(2, {3, 4})}, In{chest, row(2, {3, 4}), gear}}},
    {2, 43, hard, 5, Trap{}, {AxleFree{2}, In{character, row(4, {6, 7})}, In{chest, row(4, {6, 7})}}},

    {3,  7, easy, 45, Trap{}, {In{character, row(5, {3, 4})}}},
    {3, 19, easy, 45, Trap{}, {In{character, row(6, {2, 3})}, NoKey{}}},
    {3, 28, easy, 45, Trap{}, {In{harp, {6, 8}}, Beside{harp, Relation::below}}},
    {3, 39, easy, 45, Trap{}, {In{character, row(6)}, NoKey{}}},
    {3,  6, hard, 45, Trap{}, {In{gear, {3, 5}}}},
    {3, 14, hard, 45, Trap{}, {In{character, column(4, {3, 4})}}},
    {3, 14, hard, 45, Trap{}, {In{harp, {6, 1}, gear}}},
    {3, 31, hard, 45, Trap{}, {In{character, {7, 4}}}},
    {3, 31, hard, 45, Trap{}, {In{rack, row(4)}, In{character, row(5, {1, 3})}}},
    {3, 31, hard, 45, Trap{}, {Beside{harp, Relation::left, Relation::sameRow}, In{character, row(6, {7, 9})}}},
    {3, 34, hard,  5, Steer{harp, {2, 7}, 50}},
    {3, 34, hard,  5, Steer{character, {2, 3}, -35}},
    {3, 34, hard, 45, Trap{}, {In{character, row(5, {4, 6})}, In{rack, column(5)}, In{harp, {6, 4}}}},
    {3, 34, hard, 45, Trap{}, {In{character, row(6, {4, 5})}}},
    {3, 34, hard, 45, Trap{}, {In{character, row(6, {6, 7})}, NoKey{}}},
    {3, 34, hard, 45, Trap{}, {In{character, row(6, {6, 7})}, Beside{harp, Relation::sameRight}}},

    {4, 13, easy,  5, whileFalling(character, {2, 2}, 400, 50)},
    {4, 33, easy, 45, Trap{}, {In{character, row(6)}, NoKey{}}},
    {4, 35, easy, 45, Trap{}, {In{character, {5, 8}}}},
    {4, 10, hard, 45, Trap{}, {In{character, row(6)}, In{mirror, {3, 6}}}},
    {4, 12, hard, 45, Trap{}, {In{mirror, {6, 3}}}},
    {4, 16, hard, 45, Trap{}, {In{character, row(6, {2, 3})}, NoKey{}}},
    {4, 19, hard, kAtStart, WeakenBridges{}},
    {4, 19, hard,  8, Steer{.name = chest, .region = {1, 4}, .vx = 500, .heading = kRight,
                            .notDragged = true, .firstInCell = true, .onFirmGround = true}},
    {4, 24, hard, 45, Trap{}, {Plugged{6, 4}, NotIn{character, row(7)}}},
    {4, 24, hard, 45, Trap{}, {In{character, {6, 4}}, NoKey{}}},
    {4, 30, hard, 45, Trap{}, {Plugged{6, 8}, NotIn{character, row(7)}}},
    {4, 35, hard, 45, Trap{}, {In{character, {5, 2}}}},

    {5, 39, easy, 50, Trap{}, {In{character, row(6)}, NoKey{}}},
    {5, 39, easy, 50, Trap{}, {In{character, row(6, {5, 9})}, Beside{mirror, Relation::right, Relation::sameRow}}},
    {5, 41, easy, 50, Trap{}, {In{chest, {6, 8}}, NotIn{character, column(9)}}},
    {5, 41, easy, 50, Trap{}, {In{gear, {6, 8}}, NotIn{character, column(9)}}},
    {5, 47, easy,  8, unlessDragged(deflect(chest, column(4, {2, 3}), kLeft, 40, 0))},
    {5, 47, easy,  8, unlessDragged(deflect(chest, column(3, {2, 3}), kRight, 40, -70))},
    {5, 47, easy,  8, whileFalling(character, column(4, {2, 3}), 50, 60)},
    {5, 47, easy,  8, whileFalling(character, column(3, {2, 3}), 50, -60)},
    {5, 47, easy, 60, Trap{}, {In{character, row(6)}, NoKey{}}},
    {5, 48, easy,  8, deflect(gear, column(7, {1, 3}), kLeft, 40, 50)},
    {5, 10, hard, 60, Trap{}, {In{character, row(6)}, NoKey{}}},
    {5, 13, hard, 60, Trap{}, {In{character, row(6)}, NoKey{}}},
    {5, 14, hard, 60, Trap{}, {In{character, row(6, {2, 3})}, NoKey{}}},
    {5, 40, hard, 60, Trap{}, {In{character, {4, 3}}}},

    {6, 20, easy,  8, deflect(potion, column(2, {3, 6}), kRight, 50, -50)},
    {6, 32, easy,  8, deflect(potion, {{1, 2}, {4, 5}}, kRight, 40, -70)},
    {6, 33, easy,  8, deflect(potion, column(8, {2, 3}), kRight, 40, -70)},
    {6, 34, easy,  8, deflect(potion, column(2, {3, 5}), kRight, 40, -50)},
    {6, 38, easy,  8, Steer{.name = potion, .region = column(7, {2, 5}), .vx = -50, .heading = kRight,
                            .fallingFasterThan = 80, .rightOfCentreBy = 15}},
    {6, 14, hard,  8, deflect(potion, column(5, {4, 5}), kLeft, 80, 50)},
    {6, 14, hard,  8, deflect(potion, column(6, {4, 5}), kLeft, 80, 50)},
    {6, 27, hard,  8, deflect(gear, column(4, {4, 5}), kLeft, 80, 60)},
    {6, 34, hard, kAtStart, WeakenBridges{}},
    {6, 34, hard,  8, deflect(character, column(5, {5, 6}), kLeft, 40, 0)},
  };
  // clang-format on
}

}  // namespace

std::span<const ChapterRule> chapterRules() {
  // Built on the first call and never changed afterwards, so pointers to its rules stay valid and
  // can serve as keys.
  static const std::vector<ChapterRule> kRules = allRules();
  return kRules;
}

std::vector<const ChapterRule*> rulesOfLevel(int chapter, int levelNum, Difficulty difficulty) {
  std::vector<const ChapterRule*> rules;
  for (const ChapterRule& chapterRule : chapterRules()) {
    // Difficulty is part of the match, since easy and hard levels share numbers: 3-14 hard yields
    // two rules, 3-14 easy none. An empty result is the normal case for a level without special
    // rules.
    if (chapterRule.chapter == chapter && chapterRule.levelNum == levelNum && chapterRule.difficulty == difficulty) {
      rules.push_back(&chapterRule);
    }
  }
  return rules;
}

}  // namespace wz::rule
