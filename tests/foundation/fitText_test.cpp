/*
 * Gives fitText one text that is too high and one whose only word is too wide, and checks that it
 * shrinks the font no more than needed.
 */
#include "foundation/common/fitText.h"

#include <gtest/gtest.h>

#include "runtime/text/text.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class FitTextTest : public testing::Test, protected TestRuntime {};

TEST_F(FitTextTest, ShrinksATextUntilItsLinesAndItsLongestWordFit) {
  Text& lines = stage.add<Text>(
      {.text = "Halten Sie die Eins gedrückt, bis sich dieses Fenster schließt.", .size = 60, .width = 500});
  fitText(lines, {.height = 150});
  EXPECT_LE(lines.height(), 150);
  EXPECT_GT(lines.fontSize(), 30) << "shrunk too far";

  Text& word = stage.add<Text>({.text = "Belohnungsübersicht", .size = 60, .width = 300});
  ASSERT_TRUE(word.overflows());
  // With 1000 units of height to spare, only the word's width can force the shrinking.
  fitText(word, {.height = 1000});
  EXPECT_FALSE(word.overflows());
  EXPECT_EQ(word.lineCount(), 1);
  EXPECT_EQ(word.width(), 300);
}

}  // namespace
}  // namespace wz
