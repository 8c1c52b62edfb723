/*
 * Plays the music of several chapters, each in a fresh world, and checks which song file is on the
 * music channel and whether the fallback to chapter 1 was logged.
 */
#include "game/chapterMusic.h"

#include <gmock/gmock.h>

#include "foundation/common/assetFolders.h"
#include "runtime/audio/mixer.h"
#include "support/foundation/testCommon.h"

namespace wz {
namespace {

TEST(ChapterMusic, AChapterThatHasNoSongsOfItsOwnPlaysTheFirstChaptersAndSaysSo) {
  constexpr const char* kLine = "In game loadSounds, chapterNum is larger that musicVariations";
  for (const auto& [chapter, song] :
       {std::pair{4, "zSounds/chapter4/song_1.mp3"}, std::pair{7, "zSounds/chapter1/song_1.mp3"},
        std::pair{40, "zSounds/chapter1/song_1.mp3"}, std::pair{0, "zSounds/chapter1/song_1.mp3"}}) {
    TestCommon world;
    // Switched on before play, so that a debug line written there reaches the log.
    world.runtime.log().setDebugEnabled(true);
    world.stage.add<ChapterMusic>(chapter).play();
    world.hand.wait(100ms);
    const Sound* playing = world.runtime.mixer().soundOn(gameMusicReserveChannel);
    // Stops the test on null, because the sound is dereferenced next.
    ASSERT_TRUE(playing) << chapter;
    EXPECT_EQ(playing->name, song);
    // Whole lines are compared, so the text must match exactly.
    EXPECT_EQ(std::ranges::count(world.log, std::string(kLine)), chapter == 4 ? 0 : 1) << chapter;
    EXPECT_THAT(world.runtime.mixer().missingFiles(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wz
