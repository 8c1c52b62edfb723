/*
 * Builds the row of castle pages with its arrows and its toast, and decides what a tap on a castle
 * or a level does. The arrows need pager_, so createPager has to run before createArrows. A tap on
 * something open ends in startLevel; on something locked it ends in refuse, which shakes it, shows
 * the toast and hides the picker until the toast has gone. The listeners ask enabled_ when they
 * run, so one flag silences them while a level starts.
 */
#include <array>

#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/loops.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/common/toastMessage.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "levels/levels.h"
#include "navigation/menuSheets.h"
#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/navLevels.h"
#include "navigation/navigation.h"

namespace wz {
namespace {

constexpr float kOverdrag = 150;
constexpr Ms kScrollTime = 1500ms;
constexpr float kPageChangeBeyond = 10;

// Steps of the scale. Each turn of a page plays the next.
constexpr int kNumNotes = 9;
// The values must lie between 1 and kNumNotes, as no other notes are loaded. The length is free,
// because nextTuneNote wraps at the array's own size.
constexpr std::array kTune{6, 4, 3, 2, 1, 2, 3, 5, 7, 6, 5, 4, 6, 6, 9, 6, 5, 9, 8};

constexpr float kArrowInset = 110, kArrowInsideNotch = 20;
// A child who drums on an arrow must not start the castle that passes under the finger.
constexpr Ms kCastleDeafAfterArrow = 800ms;

constexpr float kCastlePressScale = 1.02f;
constexpr float kLevelShake = 7, kCastleShake = 3;
constexpr Ms kShakeLegTime = 30ms;
constexpr int kShakeLegs = 8;
constexpr float kToastBelowTop = 11;

}  // namespace

// The callbacks given to the pager read picker_ and toast_ when they run. The picker is made
// before build(), the toast later within it, so no page may be turned before build() is done.
void NavLevels::createPager() {
  const ScreenMetrics& screen = common().screen;
  const int numChapters = levels().getTotalChapters(progress_->difficulty);
  pager_ = &content_->add<ScrollablePage>({.totalPages = numChapters,
                                           .scrollStep = screen.screenW,
                                           .firstPageX = screen.leftEdge,
                                           .touchAreaH = screen.screenH,
                                           .extraMovePage = kOverdrag,
                                           .scrollDur = kScrollTime,
                                           .soundID = [this] { return nextTuneNote(); },
                                           .touchBeganCustom = [this] { picker_->collapse(); }});
  pager_->customOnGoToPage = [this](const PageRequest&, int) {
    // A request for the page that is already in place leaves the toast up; it goes when the pager
    // has more than 10 units to travel.
    if (std::abs(pager_->x() - pager_->getTargetX()) > kPageChangeBeyond) toast_->hide();
  };
  // The tune starts afresh with each new pager.
  notesPlayed_ = 0;
  for (int note = 1; note <= kNumNotes; ++note)
    loadSounds(pager_, navSndDir, {{"scroll" + std::to_string(note), "prize-" + std::to_string(note) + ".mp3"}});

  auto& chapters = content_->add<Group>();
  pager_->addContent(chapters);
  // After a rebuild these would still point into the old content, which is about to be removed.
  pages_.clear();
  lastPlayedMark_ = nullptr;
  for (int chapter = 1; chapter <= numChapters; ++chapter) {
    const int totalPuzzles = levels().getTotalPuzzles(progress_->difficulty, chapter);
    // Chapters are added in order from 1, so chapter n is at index n - 1.
    CastlePage& page = *pages_.emplace_back(&chapters.add<CastlePage>({common(), *progress_, chapter, totalPuzzles}));
    listenToCastle(page);
    for (LevelButton* button : page.buttons()) {
      listenToButton(*button);
      // If the puzzle played last has no open button here, lastPlayedMark_ stays null, and
      // moveLastPlayedMark allows for that.
      if (button->isUnlocked && button->puzzle == progress_->lastPlayed)
        lastPlayedMark_ = &selection_graphics.createSingleObj(*button, "selection_romvus");
    }
  }
}

void NavLevels::createArrows() {
  const ScreenMetrics& screen = common().screen;
  // A notch 60 wide gives an inset of 80; without a notch it is 110.
  const float inset = screen.notchW > 0 ? screen.notchW + kArrowInsideNotch : kArrowInset;
  const auto addArrow = [this](ScrollArrow::Type type, float x, float rot) -> ScrollArrow& {
    return content_->add<ScrollArrow>({.type = type,
                                       .x = x,
                                       .y = halfH,
                                       .rot = rot,
                                       .page = pager_,
                                       .tapCondition = [this] { return enabled_; },
                                       .tapAction = [this] { picker_->collapse(); }});
  };
  // Kept on the pager, where arrowWasJustTapped and the enabling and disabling of the screen look
  // for them.
  pager_->arrowL = addArrow(ScrollArrow::Type::prev, screen.leftEdge + inset, 90);
  pager_->arrowR = addArrow(ScrollArrow::Type::next, screen.rightEdge - inset, -90);
}

// Its onHideComplete is the other half of refuse, which hid the picker: when the toast has gone,
// the picker may come back.
void NavLevels::createLockToast() {
  const TextRecord words = common().language.getString("complete previous");
  toast_ = &content_->add<ToastMessage>({.text = words.text,
                                         .sizeOffset = words.custom1(),
                                         .font = common().fontsStyle1().light,
                                         .showY = common().screen.topEdge + kToastBelowTop,
                                         .showType = ToastMessage::ShowType::slide,
                                         .onHideComplete = [this] { showPicker(); }});
}

// The touch goes on to the pager, so that a castle can be swiped away.
void NavLevels::listenToCastle(CastlePage& page) {
  page.castle().onTouch([this, &page](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && enabled_ && !arrowWasJustTapped()) {
      touchFeedbackPress(page.castle(), {.sc = kCastlePressScale, .pressReleaseTogether = true});
      picker_->collapse();
    }
    return false;
  });
  page.castle().onTap([this, &page](const TapEvent&) {
    onCastleTap(page);
    return false;
  });
}

// Locked buttons get the press feedback and the listener too, since a tap on them has to be
// answered. The tap handler returns true even while disabled, so the tap does not go on to what
// lies below.
void NavLevels::listenToButton(LevelButton& button) {
  addTouchFeedback(button, {.sc = LevelButton::kPressScale, .disableTouchesBelow = true, .beganCondition = [this] {
                              return enabled_;
                            }});
  button.onTap([this, &button](const TapEvent&) {
    if (enabled_) button.isUnlocked ? startLevel(button, StartedBy::levelTap) : onLockedLevelTap(button);
    return true;
  });
}

// The first call gives index 0, "scroll6". The twentieth has 19 % 19 = 0 and starts the tune
// again.
std::string NavLevels::nextTuneNote() { return "scroll" + std::to_string(kTune[notesPlayed_++ % kTune.size()]); }

bool NavLevels::arrowWasJustTapped() const {
  return pager_->arrowL->tappedWithin(kCastleDeafAfterArrow) || pager_->arrowR->tappedWithin(kCastleDeafAfterArrow);
}

void NavLevels::onCastleTap(CastlePage& page) {
  // During a scroll a castle can pass under the finger without being the current page; such a tap
  // is dropped.
  if (!enabled_ || page.chapter != pager_->getCurrIndex() || arrowWasJustTapped()) return;
  if (progress_->isLocked(page.chapter)) return refuse(page.castle(), 0, kCastleShake, "complete previous");
  // A chapter whose chain could not be read has nothing to start; the navigation says so and brings the screen back.
  if (page.buttons().empty()) return navigation().onLoadGame(page.chapter);
  scaleObj({.obj = page.castle(), .sc = 1, .dur = 200ms});
  startLevel(substituteLevelToTap(page.chapter), StartedBy::castleTap);
}

// In a castle that is open, a locked level lies beyond the next one to play, so the substitute is
// that next level: with level 4 to play, a tap on 7 shakes 7 and beckons 4.
void NavLevels::onLockedLevelTap(LevelButton& button) {
  const bool castleIsLocked = progress_->isLocked(button.puzzle.chapter);
  refuse(button, button.initX(), kLevelShake, castleIsLocked ? "complete previous" : "complete previous levels");
  if (!castleIsLocked) substituteLevelToTap(button.puzzle.chapter).beckon();
}

// The caller passes the resting x because a second tap can come in the middle of a shake, when the
// object's own x is off its place. A button resting at 100 swings between 93 and 107 and is put
// back at 100.
void NavLevels::refuse(DisplayObject& locked, float restX, float shakeWidth, std::string_view textKey) {
  playSound(this, "error");
  moveXLoop({.obj = locked,
             .transIndex = moveTransIndex,
             .v1 = restX - shakeWidth,
             .v2 = restX + shakeWidth,
             .dur = kShakeLegTime,
             .times = kShakeLegs,
             .restoreToX = restX});
  toast_->show(common().language.getString(textKey).text);
  hidePicker();
}

// The chapter must have at least one button, as the level asked for is never below 1. onCastleTap
// turns empty pages away before it gets here.
LevelButton& NavLevels::substituteLevelToTap(int chapter) const {
  const CastlePage& page = getChapterPage(chapter);
  return page.button(progress_->substituteLevelToTap(chapter, static_cast<int>(page.buttons().size())));
}

void NavLevels::freezeDecorations() {
  for (CastlePage* page : pages_) page->freezeDecorations();
}

}  // namespace wz
