/*
 * Looks for places where the picture of a level misleads the player, such as a piece hidden by a
 * dragon or lying under a corner button. A small made-up chain shows that both kinds are found,
 * and then each shipped chain is held against a list of known findings. That comparison goes both
 * ways: a new finding fails, and so does a listed one that no longer appears.
 */
#include "playtest/gallery/views.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

#include "support/progress/everyChain.h"

namespace wz {
namespace {

using testing::HasSubstr;

// A dragon leans over the corridor, and a crate waits under the reset button.
const std::string kChain = R"(
1 runner
.........
.........
.........
.........
@........
#########
#########
dragon 4,5 head_left front neck

2 puzzle right
........C
........#
.........
.........
@......KG
#########
#########
> drag character to 9

3 runner right
#########
#.......#
#.......#
#.......#
@.......#
E.......E
#########
indoors
)";

TEST(Views, FindADragonOverTheCharacterAndAPieceUnderACornerButton) {
  const std::vector<std::string> findings = misleadingViews({.window = {512, 384}, .game = GameStart{.chain = kChain}});
  EXPECT_THAT(findings, testing::Contains(HasSubstr("level 1: a dragon in front hides")));
  EXPECT_THAT(findings, testing::Contains("level 2: the chest at 1,9 lies under the reset button"));
  // The third level has neither dragon nor crate and must give no finding, which guards against
  // false alarms.
  for (const std::string& line : findings) EXPECT_THAT(line, testing::Not(HasSubstr("level 3"))) << line;
}

// What the pictures of the shipped chains may still show, by the start of the line. The first two castles keep the
// places of their dragons, lifts, keys and ways in; the later ones are ours, and show nothing that misleads.
struct Known {
  int chapter;
  Difficulty difficulty;
  // Compared with the start of a line, so the rest of the wording is free. The colon after the
  // number matters: "level 2" alone would also match "level 20".
  std::string_view finding;
};
constexpr Known kKnown[] = {
    {1, Difficulty::easy, "level 8: a dragon in front hides"},
    {1, Difficulty::hard, "level 12: a dragon in front hides"},
    {1, Difficulty::hard, "level 45: the character at 1,1 lies under the back button"},
    {2, Difficulty::easy, "level 7: a dragon in front hides"},
    {2, Difficulty::easy, "level 26: a dragon in front hides"},
    {2, Difficulty::easy, "level 27: a dragon in front hides"},
    {2, Difficulty::hard, "level 7: a dragon in front hides"},
    {2, Difficulty::hard, "level 8: a dragon in front hides"},
    {2, Difficulty::hard, "level 20: the key at 1,9 lies under the reset button"},
    {2, Difficulty::hard, "level 29: a dragon in front hides"},
    {2, Difficulty::hard, "level 37: the key at 1,9 lies under the reset button"},
    {2, Difficulty::hard, "level 42: the character at 1,1 lies under the back button"},
};

class ShippedViews : public testing::TestWithParam<ChainParam> {};

// Each run covers one chain, so a finding counts as known just when chapter, difficulty and the
// start of the line all agree. The same line in the other difficulty would be new.
TEST_P(ShippedViews, TellTheTruth) {
  const auto [chapter, difficulty] = GetParam();
  const std::vector<std::string> findings =
      misleadingViews({.window = {512, 384}, .game = GameStart{chapter, difficulty, 1}});
  for (const std::string& line : findings) {
    const bool known = std::ranges::any_of(kKnown, [&](const Known& known) {
      return known.chapter == chapter && known.difficulty == difficulty && line.starts_with(known.finding);
    });
    EXPECT_TRUE(known) << line;
  }
  for (const Known& known : kKnown) {
    // Entries of other chains are left to their own runs; here they would look as if they were
    // mended.
    if (known.chapter != chapter || known.difficulty != difficulty) continue;
    const bool seen =
        std::ranges::any_of(findings, [&](const std::string& line) { return line.starts_with(known.finding); });
    EXPECT_TRUE(seen) << known.finding << " is mended: take it off the list";
  }
}

// Makes one test for each chain, named by chainTestName; the empty first argument leaves out the
// prefix.
INSTANTIATE_TEST_SUITE_P(, ShippedViews, everyChain(), chainTestName);

}  // namespace
}  // namespace wz
