#include <gtest/gtest.h>

#include "levels/chainRules.h"
#include "levels/elementDictionary.h"
#include "levels/levels.h"
#include "runtime/display/artLibrary.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class ShippedChains : public testing::TestWithParam<std::tuple<int, Difficulty>> {};

TEST_P(ShippedChains, KeepTheRules) {
  const auto [chapter, difficulty] = GetParam();
  TestRuntime test;
  const ChapterTable table =
      Levels(test.runtime.files(), test.runtime.log()).loadChapter(difficulty, {.chapter = chapter});
  for (const TableFault& fault : checkChain(table)) {
    ADD_FAILURE_AT(Levels::chainFileName(difficulty, chapter).c_str(), fault.line) << fault.reason;
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedChains,
                         testing::Combine(testing::Range(1, kNumChapters + 1), testing::ValuesIn(kDifficulties)),
                         [](const auto& test) {
                           return "ch" + std::to_string(std::get<0>(test.param)) + "_" +
                                  std::string(toString(std::get<1>(test.param)));
                         });

TEST(ShippedArt, HasAFrameForEveryEntryOfTheDictionary) {
  TestRuntime test;
  const ElementDictionary dictionary(Platform::linuxDesktop);
  for (const auto& [name, entry] : dictionary.entries()) {
    if (!entry.chapter && entry.info.sheet != CastleSheet::art) continue;
    const std::string png =
        entry.chapter ? "castles/castle" + std::to_string(*entry.chapter) + ".png" : "castles/castle_art.png";
    const SheetPtr sheet = test.runtime.art().sheet(png);
    EXPECT_TRUE(sheet->has(entry.info.type)) << name;
    for (const std::string& frame : entry.info.alternatives) EXPECT_TRUE(sheet->has(frame)) << name;
  }
}

}  // namespace
}  // namespace wz
