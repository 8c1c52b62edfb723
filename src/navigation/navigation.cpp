/*
 * Turns each wish to go somewhere into a scene request and passes it on to the scene manager.
 * `requestScene` notes the target and puts an invisible blocker over the stage, `changeScene`
 * hands over a maker for the new screen, and `onEnterScene` lifts the blocker once the screen that
 * was asked for last has entered. `lastRequested_` ties these steps together: it drops repeated
 * requests and tells an overtaken scene from the one still wanted.
 */
#include "navigation/navigation.h"

#include "foundation/common.h"
#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "levels/levels.h"
#include "navigation/backgroundSong.h"
#include "profiles/userProfiles.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr Ms kQuickChange = 300ms;
constexpr Ms kChangeToGame = 350ms;
constexpr Ms kChangeToCharacters = 600ms;
// Long enough to see the button that was pressed, and to hear it, before the next screen is built.
constexpr Ms kButtonPause = 250ms;

}  // namespace

void Navigation::onGoToParents() { requestScene({SceneId::parents, SceneEffect::crossFade, kQuickChange}); }

void Navigation::onGoToSettings() { requestScene({SceneId::settings, SceneEffect::crossFade, kQuickChange}); }

void Navigation::onGoToCharacters(Ms del) {
  requestScene({SceneId::characters, effectBetweenMenus(), kChangeToCharacters, del});
}

void Navigation::loadMoreAppsScene() {
  // Done at the request, so the music is dealt with before the pause and the fade, not only when
  // the new scene enters.
  if (song_) song_->handleNavigationMusic(SceneId::moreApps);
  requestScene({SceneId::moreApps, SceneEffect::crossFade, kQuickChange, kButtonPause});
}

void Navigation::backToHome(Ms del) { requestScene({SceneId::home, SceneEffect::crossFade, kQuickChange, del}); }

void Navigation::onLoadGame(int chapterNum) {
  const Difficulty difficulty = profiles_.active().gameDifficulty();
  if (levels_.getTotalLevels(difficulty, chapterNum) == 0) {
    common_.runtime.log().print("ERROR: chapter {} has no levels to play in {}", chapterNum, toString(difficulty));
    // The levels screen gave itself up to the game, so it comes afresh.
    if (lastRequested_ == SceneId::levels) lastRequested_.reset();
    return goToLevels();
  }
  activeChapterNum_ = chapterNum;
  // A finished game goes round by the levels screen, which asks for the chapter again. By then
  // that screen is the current one, so the second call gets past this line and requests the game.
  if (currentScene() && !isCurrent(SceneId::levels)) return goToLevels({.fromFinishChapter = true});
  lastTimeInGameAChapterFinished = false;
  requestScene({SceneId::game, SceneEffect::fade, kChangeToGame});
}

void Navigation::finishAllChapters() { goToLevels({.fromFinishLastChapter = true}); }

void Navigation::onExitLevel() { goToLevels(); }

void Navigation::goToLevels(const SceneParams& params) {
  // Only a finished chapter skips the pause. After the last chapter, or on leaving a level, the
  // change still waits 250 ms.
  requestScene({.id = SceneId::levels,
                .effect = effectBetweenMenus(),
                .del = params.fromFinishChapter ? 0ms : kButtonPause,
                .params = params});
}

SceneEffect Navigation::effectBetweenMenus() const {
  return isCurrent(SceneId::game) ? SceneEffect::fade : SceneEffect::crossFade;
}

void Navigation::requestScene(const SceneRequest& request) {
  // After the exit has expired the navigation, no request is served.
  if (expired() || request.id == lastRequested_) return;
  lastRequested_ = request.id;
  // Must come before the lines below, which need a blocker to cancel transitions on and to hang
  // the delay on.
  blockInput();
  // A delayed change lives on the blocker, so this drops one that is still waiting. If the
  // characters are asked for with a delay and the settings follow within it, only the settings are
  // built.
  cancelAllTrans(touchBlocker_);
  if (request.del == 0ms) return changeScene(request);
  waitTrans({.obj = touchBlocker_, .del = request.del, .func = [this, request] { changeScene(request); }});
}

void Navigation::changeScene(const SceneRequest& request) {
  // The request is captured by copy, because the scene manager may run the maker after this
  // function has returned.
  const auto make = [this, request](Group& parent) -> Scene& {
    const SceneSetup setup{*this, common_, levels_, profiles_, request.id, request.params};
    const SceneMaker& maker = makers_[static_cast<std::size_t>(request.id)];
    blockInput();  // a change that had to wait its turn may find the blocker gone
    // A scene that was never registered with `addScene` becomes a plain `NavScene`: an empty
    // screen that still runs the navigation's hooks.
    return maker ? maker(parent, setup) : parent.add<NavScene>(setup);
  };
  common_.runtime.scenes().gotoScene({std::string(sceneName(request.id)), make, request.effect, request.dur});
}

// May be called again while a change is under way: the buttons are disabled each time, but a
// second blocker is not put on top of the first.
void Navigation::blockInput() {
  enableBackButton(false);
  enableNextButton(false);
  if (touchBlocker_) return;
  Rect& blocker = common_.runtime.stage().add<Rect>(common_.screen.screenW, common_.screen.screenH);
  blocker.setPosition(halfW, halfH);
  // It draws nothing yet still catches touches, which the dummy listener swallows.
  blocker.setVisible(false);
  blocker.setHitTestable(true);
  addDummyTouchTap(blocker);
  touchBlocker_ = blocker;
}

void Navigation::onWillEnterScene(const NavScene& scene) {
  // The splash uses neither buttons nor song. All three are made together in `startWithoutScene`,
  // so the test of one stands for the others.
  if (scene.id() == SceneId::splash || !backButton_) return;
  backButton_->setUpFor(scene.id());
  nextButton_->setUpFor(scene.id());
  song_->handleNavigationMusic(scene.id(), scene.params());
}

void Navigation::onEnterScene(const NavScene& scene) {
  // Another scene was asked for while this one was coming: the blocker stays up for that change.
  if (scene.id() != lastRequested_) return;
  if (touchBlocker_) touchBlocker_->remove();
  enableBackButton(true);
  enableNextButton(true);
}

// The cast relies on the scene manager holding only scenes from `changeScene`, whose makers return
// a `NavScene`.
NavScene* Navigation::currentScene() const { return static_cast<NavScene*>(common_.runtime.scenes().current()); }

bool Navigation::isCurrent(SceneId id) const { return currentScene() && currentScene()->id() == id; }

int Navigation::activeChapterNum() const {
  return activeChapterNum_ ? *activeChapterNum_ : profiles_.active().puzzleLastPlayed().chapter;
}

void Navigation::backButtonAlpha(float alpha) {
  if (backButton_) backButton_->fadeTo(alpha);
}

void Navigation::backButtonSetVisible(bool visible, BackIcon icon) {
  if (backButton_) visible ? backButton_->show(icon) : backButton_->setVisible(false);
}

void Navigation::enableBackButton(bool enabled) {
  if (backButton_) backButton_->enabled = enabled;
}

void Navigation::enableNextButton(bool enabled) {
  if (nextButton_) nextButton_->enabled = enabled;
}

void Navigation::blinkNextButton() {
  if (nextButton_) nextButton_->blink();
}

void Navigation::playMainSongInChamber() {
  if (song_) song_->playInChamber();
}

}  // namespace wz
