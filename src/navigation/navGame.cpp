/*
 * Holds the game of one chapter and turns its requests into calls on the navigation. Showing the
 * screen starts the chapter's music and hiding it stops the game. When the chapter is finished,
 * the scene is hidden first, and leaveBy then picks the next screen.
 */
#include "navigation/navGame.h"

#include "foundation/common.h"
#include "game/gameScene.h"
#include "navigation/navigation.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr float kCoverOverhang = 10;

}  // namespace

// The chapter number is read before the game is built, because the game takes it as an argument.
NavGame::NavGame(Spawn spawn, const SceneSetup& setup, TrappedFlag& trapped)
    : NavScene(spawn, setup),
      chapter_(navigation().activeChapterNum()),
      gameScene_(
          add<GameScene>({common(), profiles(), levels(), *this, trapped, chapter_, navigation().leftCurtainW})) {
  // Centred on the screen, the cover reaches 5 beyond each edge.
  auto& cover = add<Rect>(common().screen.screenW + kCoverOverhang, common().screen.screenH + kCoverOverhang);
  cover.setPosition(halfW, halfH);
  cover.setFillColor({0, 0, 0});
  setSceneHider(cover);
}

void NavGame::onDidShow() { gameScene_.playChapterMusic(); }

void NavGame::onWillHide() { gameScene_.stop(); }

void NavGame::playMainSongInChamber() { navigation().playMainSongInChamber(); }

void NavGame::retireBackButton() {
  navigation().backButtonAlpha(0);
  navigation().enableBackButton(false);
}

void NavGame::finishChapter(ChapterExit exit) {
  topHider().hideAll([this, exit] { leaveBy(exit); });
}

void NavGame::leaveBy(ChapterExit exit) {
  const bool wasLastChapter = chapter_ == kNumChapters;
  // Noted before the exit is looked at, so it is set even when the player leaves the last chapter
  // to edit the character.
  if (wasLastChapter) navigation().lastTimeInGameAChapterFinished = true;
  if (exit == ChapterExit::editCharacter) {
    navigation().onGoToCharacters();
  } else if (wasLastChapter) {
    navigation().finishAllChapters();
  } else {
    // The last chapter has been handled above, so chapter_ + 1 stays within kNumChapters.
    navigation().onLoadGame(chapter_ + 1);
  }
}

}  // namespace wz
