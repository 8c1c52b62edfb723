/*
 * Holds the shipped chains and pictures to the rules that the game relies on. One parameterized
 * test checks each chain by itself, another the size of the later castles, and the last looks up a
 * picture for the dictionary's entries. All of them read the real game files, so a change to the
 * data alone can make them fail.
 */
#include <gtest/gtest.h>

#include "levels/chainRules.h"
#include "levels/elementDictionary.h"
#include "levels/levels.h"
#include "runtime/display/artLibrary.h"
#include "support/progress/everyChain.h"
#include "support/progress/testProgress.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class ShippedChains : public testing::TestWithParam<ChainParam> {};

TEST_P(ShippedChains, KeepTheRules) {
  const auto [chapter, difficulty] = GetParam();
  const ChapterTable table = loadShippedChain(chapter, difficulty);
  for (const TableFault& fault : checkChain(table)) {
    // The failure is placed at the line of the chain's own text, so that the report leads to the
    // level at fault and not to this loop.
    ADD_FAILURE_AT(Levels::chainFileName(difficulty, chapter).c_str(), fault.line) << fault.reason;
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedChains, everyChain(), chainTestName);

// The later castles are ours to lay out, within these sizes.
TEST(ShippedCastles, TheLaterOnesHaveTheirSize) {
  struct Size {
    int chapter;
    Difficulty difficulty;
    std::size_t levels;
    // Left out, the number of levels is a minimum: castle 4 may grow past 36, while castle 5 must
    // have exactly 50 and 52.
    bool exactly = false;
  };
  using enum Difficulty;
  constexpr std::size_t kPuzzles = 18;
  constexpr std::size_t kSweets = 24, kSpiders = 14, kBats = 14;
  TestRuntime test;
  const Levels levels(test.runtime.files(), test.runtime.log());
  for (const Size& size : {Size{3, easy, 40}, Size{3, hard, 43}, Size{4, easy, 36}, Size{4, hard, 36},
                           Size{5, easy, 50, true}, Size{5, hard, 52, true}, Size{6, easy, 39}, Size{6, hard, 35}}) {
    SCOPED_TRACE(Levels::chainFileName(size.difficulty, size.chapter));
    const ChapterTable table = levels.loadChapter(size.difficulty, {.chapter = size.chapter});
    if (size.exactly) {
      EXPECT_EQ(table.levels.size(), size.levels);
    } else {
      EXPECT_GE(table.levels.size(), size.levels);
    }
    EXPECT_EQ(std::ranges::count_if(table.levels, [](const LevelTable& level) { return !level.isRunner; }), kPuzzles);
    EXPECT_GE(table.possible[CollectibleKind::sweets].size(), kSweets);
    EXPECT_GE(table.possible[CollectibleKind::spiders].size(), kSpiders);
    EXPECT_GE(table.possible[CollectibleKind::bats].size(), kBats);
  }
}

TEST(ShippedArt, HasAFrameForEveryEntryOfTheDictionary) {
  TestRuntime test;
  const ElementDictionary dictionary(Platform::linuxDesktop);
  for (const auto& [name, entry] : dictionary.entries()) {
    // Entries without a chapter that are drawn from another sheet than the common art are not
    // checked here.
    if (!entry.chapter && entry.info.sheet != CastleSheet::art) continue;
    const std::string png =
        entry.chapter ? "castles/castle" + std::to_string(*entry.chapter) + ".png" : "castles/castle_art.png";
    const SheetPtr sheet = test.runtime.art().sheet(png);
    // The type is looked up, not the name, because entries that differ only in shift, rotation or
    // mirroring share one frame.
    EXPECT_TRUE(sheet->has(entry.info.type)) << name;
    for (const std::string& frame : entry.info.alternatives) EXPECT_TRUE(sheet->has(frame)) << name;
  }
}

}  // namespace
}  // namespace wz
