/*
 * Keeps one song going across the menu scenes and changes its volume to suit each. musicPlays_
 * tells playAt whether to fade the running song or to start it afresh, and entering the game
 * clears it.
 */
#include "navigation/backgroundSong.h"

#include "foundation/common/assetFolders.h"
#include "foundation/sounds.h"

namespace wz {
namespace {

constexpr const char* kSong = "song";
constexpr float kFull = 1;
constexpr float kLow = 0.2f;
constexpr Ms kFadeTime = 400ms;
constexpr Ms kFadeInTime = 500ms;

}  // namespace

BackgroundSong::BackgroundSong(Spawn spawn) : DisplayObject(spawn) {
  loadSounds(*this, soundsCommonDir,
             {{.id = kSong, .fileName = "song_splash.mp3", .reserveChannel = homeMusicReserveChannel}});
}

void BackgroundSong::handleNavigationMusic(SceneId scene, const SceneParams& params) {
  if (scene == SceneId::game) {
    stopSound(*this, kSong, {.fadeOut = kFadeTime});
    musicPlays_ = false;
  } else if (scene == SceneId::home) {
    playAt(kFull);
  } else if (scene == SceneId::parents || scene == SceneId::moreApps) {
    // Volume 0 keeps the song running silently, so a later scene fades it up without a restart.
    playAt(0);
  } else if (!params.fromFinishChapter) {
    // After a finished chapter the volume is left as it was.
    playAt(kLow);
  }
}

void BackgroundSong::playInChamber() { playAt(kFull); }

void BackgroundSong::playAt(float volume) {
  if (musicPlays_) {
    setVolume(*this, kSong, volume, kFadeTime);
    return;
  }
  musicPlays_ = true;
  // A start at full volume fades in over 500 ms; a quieter one begins directly at its level.
  playSound(*this, kSong,
            {.stopCurrent = true, .loops = -1, .volume = volume, .fadeIn = volume == kFull ? kFadeInTime : 0ms});
}

}  // namespace wz
