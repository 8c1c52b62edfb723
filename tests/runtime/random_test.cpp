/*
 * Checks that picking from a list gives one of its own elements, or nothing from a list that may
 * be empty.
 */
#include "runtime/core/random.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace wz {
namespace {

TEST(Random, APickFromAnEmptyListIsNothingAndDrawsNoNumber) {
  // Equal seeds give equal sequences, so the twin shows what comes next if the picks from empty
  // lists draw no number.
  Random random(5), twin(5);
  EXPECT_EQ(random.pick(std::vector<int>{}), std::nullopt);
  EXPECT_EQ(random.pick(std::string()), std::nullopt);
  EXPECT_EQ(random.range(1, 1000), twin.range(1, 1000));

  std::set<std::string> seen;
  const std::vector<std::string> names{"moss", "tower", "moat"};
  for (int i = 0; i < 100; ++i) seen.insert(random.pick(names).value());
  EXPECT_EQ(seen.size(), 3);
}

TEST(Random, AListThatCannotBeEmptyAlwaysGivesOneOfItsOwn) {
  Random random(9);
  constexpr std::array kSizes{1, 2, 3};
  constexpr int kDoubled[] = {2, 4, 6};
  for (int i = 0; i < 50; ++i) {
    const int size = random.pick(kSizes);
    const int doubled = random.pick(kDoubled);
    // The span has its length of 2 in its type, so the pick is a plain value, and 3 is out of
    // reach.
    const int fromSpan = random.pick(std::span(kSizes).first<2>());
    EXPECT_THAT(size, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(doubled % 2, 0);
    EXPECT_LE(fromSpan, 2);
  }
}

}  // namespace
}  // namespace wz
