#include <gtest/gtest.h>

#include "levels/chainRules.h"
#include "levels/levels.h"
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

}  // namespace
}  // namespace wz
