#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "foundation/difficulty.h"
#include "levels/cell.h"

namespace wz {

// A test for each shipped chain, named "ch1_easy" to "ch6_hard":
// `INSTANTIATE_TEST_SUITE_P(, Suite, everyChain(), chainTestName);`
using ChainParam = std::tuple<int, Difficulty>;

inline auto everyChain() {
  return testing::Combine(testing::Range(1, kNumChapters + 1), testing::ValuesIn(kDifficulties));
}

inline std::string chainTestName(const testing::TestParamInfo<ChainParam>& test) {
  return "ch" + std::to_string(std::get<0>(test.param)) + "_" + std::string(toString(std::get<1>(test.param)));
}

}  // namespace wz
