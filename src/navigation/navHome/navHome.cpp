/*
 * Builds the home screen with its pieces hidden, brings them in once the scene is shown, and sends
 * the player on to the next scene. The constructor creates the scenery first and the controls
 * after it; onDidShow starts the entrance, and the end of the parents' tab's slide calls
 * enableHome. From then on enabled_ gates the controls, and each way out clears it before it
 * leaves, so that a second tap does nothing. shown_ is kept apart from it, so that an entrance
 * which ends late can't enable a scene that is already going.
 */
#include "navigation/navHome/navHome.h"

#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/loops.h"
#include "foundation/common/movingBack.h"
#include "foundation/common/sceneArt.h"
#include "foundation/common/snowEffect.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "moreApps/moreApps.h"
#include "navigation/menuSheets.h"
#include "navigation/navHome/backGraphic.h"
#include "navigation/navHome/homeDragon.h"
#include "navigation/navHome/settingsPill.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr Ms kFadeInTime = 500ms;

constexpr Vec2 kStarDriftPerTick{0, -0.3f};
constexpr float kSnowSlantDeg = -20;
constexpr Vec2 kSnowHillOffset{30, 2};  // from the foot of the scenery

constexpr float kLogoY = 230, kLogoLineGap = 150, kLargestLogoScale = 1.2f;

constexpr float kPlayBelowLogo = 300;
constexpr float kPlayPressScale = 1.24f, kPlaySwingDeg = 3;
constexpr Ms kPlayFadeDelay = 100ms, kPlaySwingTime = 1300ms;
constexpr float kPlayLeaveScale = 0.8f, kPlayLeaveDeg = -90;
constexpr Ms kPlayLeaveTime = 1700ms, kPlayLeavePause = 20ms;

constexpr Vec2 kTabMargin{25, 30};
constexpr Vec2 kTabTextOffset{-10, -4};  // the picture has its shadow on the other two sides
constexpr float kTabTextSize = 51, kShortTabTextWidth = 285, kLongTabTextWidth = 390;
constexpr float kTabPressScale = 1.15f, kTabHiddenGap = 10;
constexpr Ms kTabSlideDelay = 200ms, kTabSlideTime = 400ms;

constexpr float kPillMargin = 20, kNotchMargin = 10;

// A notch alone is not enough: the screen must also be more than 10 units wider than fullW, or the
// usual margins apply.
bool keepsClearOfNotch(const ScreenMetrics& screen) { return screen.notchW > 0 && screen.screenW > fullW + 10; }

// It hangs from its top left corner.
void drawParentsTab(Group& tab, Language& language) {
  // The two English settings have a picture with the words already in it, so no text is laid over
  // it.
  if (language.getLanguage() == LanguageId::enUs || language.getLanguage() == LanguageId::enUk)
    return navHome_sp.createSingleObj(tab, "for_parents").setAnchor(0, 0);

  // The text comes before its picture because its unfitted width chooses the picture: at 300 it is
  // over 285 and takes the longer one. That is why the picture has to be sent to the back
  // afterwards.
  Text& text = tab.add<Text>(
      {.text = language.getString("parents").text, .font = "Arial", .size = kTabTextSize, .color = Color::grey(0)});
  DisplayObject& blank = navHome_sp.createSingleObj(
      tab, text.width() > kShortTabTextWidth ? "for_parents_blank_longer" : "for_parents_blank");
  blank.setAnchor(0, 0);
  blank.toBack();
  // The text is centred on the picture, less the shadow's offset. A picture of 400 by 100 puts it
  // at (190, 46).
  fitText(text, {.width = kLongTabTextWidth}).setPosition(blank.size() * 0.5f + kTabTextOffset);
}

}  // namespace

NavHome::NavHome(Spawn spawn, const SceneSetup& setup) : NavScene(spawn, setup) {
  loadSounds(this, soundsCommonDir, {{"tick", "level_tick.mp3"}, {"home_back"}});
  // The order matters beyond the layering: createPlayButton places its button by the finished
  // logo, so createLogo must have run.
  createScenery();
  createFrontTexture(*this, common().settings);
  createLogo();
  createForParentsTab();
  createPlayButton();
  setSceneHider(createBackground(*this));
  createSettingsPill();
}

void NavHome::createScenery() {
  createBackground(*this);
  MovingBack& stars = createStarsGr(*this);
  runtime().onFrame(stars, [&stars] {
    stars.translateTiles(kStarDriftPerTick);
    stars.updateMatrix();
  });

  // The hill is created before the dragon and the castle to lie behind them, but can be placed
  // only further down, when the castle's x is known. Without the winter setting snowHill_ stays
  // null.
  if (common().settings.xMas) {
    snowHill_ = &navHome_sp.createSingleObj(*this, "snow_back");
    add<SnowEffect>(kSnowSlantDeg);
  }
  dragon_ = &add<HomeDragon>(common());
  dragon_->setAlpha(0);
  backGraphic_ = &add<BackGraphic>(common());
  backGraphic_->setAlpha(0);
  if (!snowHill_) return;
  snowHill_->setAnchorY(1);
  snowHill_->setPosition(Vec2{backGraphic_->x(), common().screen.botEdge} + kSnowHillOffset);
  snowHill_->setAlpha(0);
}

void NavHome::createLogo() {
  logo_ = &add<Group>();
  navHome_sp.createSingleObj(*logo_, "logo_wuzzlets");
  navHome_sp.createSingleObj(*logo_, "logo_gloamhold").setY(kLogoLineGap);
  // Screens wider than fullW enlarge the logo, by a fifth at most: a ratio of 1.1 is used as it
  // is, while 1.4 becomes 1.2.
  const float scale = std::clamp(common().screen.screenW / fullW, 1.f, kLargestLogoScale);
  logo_->setScale(scale);
  // Raises the enlarged logo by half of what it gains in height. At a height of 400 and a scale of
  // 1.2 that is 40, which gives a y of 190.
  logo_->setPosition(halfW, kLogoY - (scale - 1) * logo_->height() / 2);
  logo_->setAlpha(0);
}

void NavHome::createForParentsTab() {
  const ScreenMetrics& screen = common().screen;
  forParents_ = &add<Group>();
  drawParentsTab(*forParents_, common().language);
  // The tab starts wholly above the screen, 10 units clear of its edge, and onDidShow slides it
  // down. Beside a notch 80 wide, its x is 90 from the left edge instead of 25.
  forParents_->setPosition(screen.leftEdge + (keepsClearOfNotch(screen) ? screen.notchW + kNotchMargin : kTabMargin.x),
                           screen.topEdge - forParents_->height() - kTabHiddenGap);
  // The tab is hidden and not left out, since its slide still carries the call that enables the
  // whole screen.
  forParents_->setVisible(common().settings.externalLinksAllowed);
  makeButton(*forParents_, kTabPressScale, [this] { onForParentsTap(); });
}

void NavHome::createPlayButton() {
  playButton_ = &navHome_sp.createSingleObj(*this, "play_button");
  playButton_->setPosition(halfW, logo_->y() + logo_->contentBounds().height() / 2 + kPlayBelowLogo);
  playButton_->setAlpha(0);
  makeButton(*playButton_, kPlayPressScale, [this] { onPlayTap(); });
}

void NavHome::createSettingsPill() {
  settingsButton_ = &add<SettingsPill>({.playerName = profiles().active().name(),
                                        .isEnabled = [this] { return enabled_; },
                                        .onChosen =
                                            [this] {
                                              // Cleared at the tap itself, while onLeave comes
                                              // only after a wait. In between, neither the other
                                              // controls nor the pill's own listener may act.
                                              enabled_ = false;
                                              stopScenery();
                                            },
                                        .onLeave = [this] { navigation().onGoToSettings(); }});
  const ScreenMetrics& screen = common().screen;
  const Vec2 half = settingsButton_->buttonSize() * 0.5f;
  // The position is that of the button's centre, so half its size is added to the margin. A notch
  // of 80 gives a margin of 70 here, 10 less than its width, where the tab keeps 10 more.
  const float margin = keepsClearOfNotch(screen) ? screen.notchW - kNotchMargin : kPillMargin;
  settingsButton_->setPosition(screen.rightEdge - half.x - margin, screen.topEdge + half.y + kPillMargin);
}

const DisplayObject& NavHome::settingsButton() const { return *settingsButton_; }

void NavHome::makeButton(DisplayObject& button, float pressedScale, Callback action) {
  // The condition is tested when the touch begins and again at the tap, because another control
  // may have cleared enabled_ in between.
  addTouchFeedback(button,
                   {.sc = pressedScale, .disableTouchesBelow = true, .beganCondition = [this] { return enabled_; }});
  button.onTap([this, action = std::move(action)](const TapEvent&) {
    if (enabled_) action();
    return true;
  });
}

void NavHome::onDidShow() {
  shown_ = true;
  // Outside winter snowHill_ is null and is still in this list.
  for (const Subject piece : std::initializer_list<Subject>{backGraphic_, snowHill_, dragon_, logo_})
    gradualAlpha({.obj = piece, .v1 = 1, .dur = kFadeInTime});
  // This slide ends after 200 + 400 = 600 ms, just when the play button's fade does (100 + 500),
  // so taps count from the moment that button is fully visible.
  moveXY({.obj = forParents_,
          .y = common().screen.topEdge + kTabMargin.y,
          .dur = kTabSlideTime,
          .del = kTabSlideDelay,
          .ease = Ease::outQuad,
          .func = [this] { enableHome(); }});
  gradualAlpha({.obj = playButton_, .v1 = 1, .dur = kFadeInTime, .del = kPlayFadeDelay});
  rotateLoop({.obj = playButton_, .v1 = -kPlaySwingDeg, .v2 = kPlaySwingDeg, .dur = kPlaySwingTime});
  settingsButton_->show();
}

void NavHome::enableHome() {
  // The slide may end after onWillHide, and the scene must not be enabled again then.
  if (!shown_) return;
  enabled_ = true;
  navigation().moreApps().loadMoreAppsIcon();
}

void NavHome::onWillHide() {
  // Cleared first, so that neither enableHome nor backFunction treats the scene as present during
  // the rest.
  shown_ = false;
  profiles().saveProfiles();
  stopScenery();
  settingsButton_->stopAnims();
  for (const Subject control : std::initializer_list<Subject>{playButton_, forParents_, settingsButton_})
    removeTouchTapListener(control);
  navigation().moreApps().hideMoreAppsIcon();
}

void NavHome::stopScenery() {
  dragon_->stopAnims();
  backGraphic_->stopAnims();
}

void NavHome::onPlayTap() {
  // Must come before the pill is stopped: its strip rolls up and then asks isEnabled whether to
  // listen again.
  enabled_ = false;
  stopScenery();
  settingsButton_->stopAnims();
  playSound(this, "tick");
  navigation().moreApps().hideMoreAppsIcon();
  navigation().enableBackButton(false);
  navigation().enableNextButton(false);

  removeTouchTapListener(playButton_);
  scaleObj({.obj = playButton_, .sc = kPlayLeaveScale, .dur = kPlayLeaveTime, .ease = Ease::outElastic});
  // The turn and the scaling take equally long, and only the turn carries the callback, so the
  // characters are asked for once, 1700 + 20 ms after the tap.
  rotateObj({.obj = playButton_, .v1 = kPlayLeaveDeg, .dur = kPlayLeaveTime, .ease = Ease::outElastic, .func = [this] {
               waitTrans({.obj = this, .del = kPlayLeavePause, .func = [this] { navigation().onGoToCharacters(); }});
             }});
}

void NavHome::onForParentsTap() {
  // Without the gate the tap counts as a passed lock and takes the same path. With it, enabled_
  // stays true while the lock is open, which backFunction relies on to close it.
  if (!common().settings.parentsGate) return onParentLockResult(true);
  playSound(this, "home_back");
  navigation().parentLock.show(
      {.groupToInsert = *this, .returnFunc = [this](bool passed) { onParentLockResult(passed); }});
  navigation().moreApps().alphaMoreAppsIcon(MoreApps::kAlphaUnderLock);
}

void NavHome::onParentLockResult(bool passed) {
  // Undoes the dimming from onForParentsTap, and is needed after a failed lock too, when the
  // player stays here.
  navigation().moreApps().alphaMoreAppsIcon(1);
  if (!passed) return;
  enabled_ = false;
  navigation().onGoToParents();
}

bool NavHome::backFunction(bool) {
  // Until the entrance is over, and once a control is leaving, the press is swallowed with true.
  // False is answered only when the screen is idle and no lock is open.
  if (!shown_ || !enabled_) return true;
  if (!navigation().parentLock.isOpen()) return false;
  navigation().parentLock.onExitTouched();
  return true;
}

}  // namespace wz
