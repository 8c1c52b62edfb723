/*
 * Plays a chapter's songs one after another: the end of each song calls play() again, which picks
 * the next, until fadeOut() breaks the chain.
 */
#include "game/chapterMusic.h"

#include <array>
#include <string>

#include "foundation/common/assetFolders.h"
#include "foundation/sounds.h"
#include "levels/cell.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr std::array<int, kNumChapters> kMusicVariations = {1, 2, 1, 2, 2, 1};
constexpr Ms kFadeOutTime = 1500ms;

std::string songId(int song) { return fmt::format("song_{}", song); }

// A chapter that the table does not know plays the first chapter's songs.
int chapterWithSongs(const DisplayObject& owner, int chapter) {
  if (chapter >= 1 && chapter <= std::ssize(kMusicVariations)) return chapter;
  owner.runtime().log().debug("In game loadSounds, chapterNum is larger that musicVariations");
  return 1;
}

}  // namespace

ChapterMusic::ChapterMusic(Spawn spawn, int chapter) : DisplayObject(spawn) {
  const int songsOf = chapterWithSongs(*this, chapter);
  // The table starts at 0 and chapters at 1; chapterWithSongs() has already brought the number
  // into range.
  numSongs_ = kMusicVariations[songsOf - 1];
  for (int song = 1; song <= numSongs_; ++song) {
    loadSounds(*this, soundsCommonDir + fmt::format("chapter{}/", songsOf),
               {{.id = songId(song), .reserveChannel = gameMusicReserveChannel}});
  }
}

void ChapterMusic::play() {
  if (ended_) return;
  // Counted before the pick, which takes a count of 1 to mean the first song.
  ++songsStarted_;
  song_ = pickNextSong();
  // A single song loops for ever, so it needs no successor.
  playSound(*this, songId(song_),
            {.stopCurrent = true, .loops = numSongs_ == 1 ? -1 : 0, .onCompleteFunc = [this] { play(); }});
}

// First in order, then at random, but never the same one twice running.
int ChapterMusic::pickNextSong() const {
  if (songsStarted_ == 1 || songsStarted_ < numSongs_) return song_ + 1;
  const int other = runtime().random().range(1, numSongs_ - 1);
  // The draw is from one song fewer, and skips the current one: with two songs, a draw of 1 gives
  // 2 after song 1, and 1 after song 2.
  return other < song_ ? other : other + 1;
}

void ChapterMusic::fadeOut() {
  // Set before the stop, so that a completion of the stopped song starts nothing.
  ended_ = true;
  stopSound(*this, songId(song_), {.fadeOut = kFadeOutTime});
}

}  // namespace wz
