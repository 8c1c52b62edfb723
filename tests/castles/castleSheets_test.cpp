/*
 * Checks which castle and common sprites can be found, by asking for them and then reading the
 * error log. A missing frame shows up as a logged complaint, so each test builds its own runtime
 * and inspects the errors at the end.
 */
#include "castles/castleSheets.h"

#include <gmock/gmock.h>

#include "levels/cell.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

TEST(CastleSheets, OnlyTheThirdCastleHasTheLamp) {
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    // A fresh runtime per chapter keeps earlier chapters' complaints out of the count.
    TestRuntime test;
    CastleSheets(test.runtime, chapter).createObjFromCastleSprite(test.stage, "lamp");
    const std::string complaint =
        "ERROR: In castle" + std::to_string(chapter) + "_elements there is no sprite frame named\tlamp";
    // Chapter 3 must log this text zero times, the others exactly once.
    EXPECT_THAT(test.errors(), testing::Contains(complaint).Times(chapter == 3 ? 0 : 1));
  }
}

TEST(CastleSheets, BatsAndSpidersFindAllTheirFrames) {
  TestRuntime test;
  test.runtime.log().setDebugEnabled(true);
  const CastleSheets sheets(test.runtime, 1);
  Sprite& bat = sheets.createSpriteFromCommonSprite(test.stage, CollectibleKind::bats);
  Sprite& spider = sheets.createSpriteFromCommonSprite(test.stage, CollectibleKind::spiders);
  for (const char* sequence : {"fly", "hang", "hangOpen"}) bat.play(sequence);
  for (const char* sequence : {"simple", "scared"}) spider.play(sequence);
  test.hand.wait(500ms);
  EXPECT_THAT(test.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace wz
