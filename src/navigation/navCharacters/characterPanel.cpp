/*
 * Moves the drawer between two heights, openY_ and closeY_, and ties its arrows, dots and touch
 * areas to the grid inside. Opening and closing follow one pattern: a check, setOpen for the state
 * and the arrows, moveDrawer for the slide, and a call to the grid for the characters. While the
 * slide runs inTransition_ is set, and panelEnabled() refuses input until it is over. The grid
 * asks for the drawer's state through callbacks, and its page changes arrive in showPages.
 */
#include "navigation/navCharacters/characterPanel.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/pageDots.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/transitions.h"
#include "navigation/navCharacters/navCharacters_sp.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"

namespace wz {
namespace {

constexpr float kWidth = CharacterGrid::kPageWidth;
constexpr float kStripHeight = 430;  // what shows of the closed drawer
constexpr float kBelowScreen = 5;    // what does not show of the open one
constexpr float kCloseAreaTop = -210;
constexpr float kBackAlpha = 0.95f;
constexpr Vec2 kMaskPlace{kWidth / 2 + 14, 500};

constexpr Vec2 kLeftArrowPlace{70, 610};
constexpr float kCloseArrowY = 75;
constexpr float kDotsY = 1030;

constexpr float kLift = 70;  // a pressed strip rises this far, and opens when it is pulled farther
constexpr Ms kLiftTime = 200ms;
constexpr Ms kMoveTime = 400ms;
constexpr Ms kEntrancePause = 450ms;
constexpr Ms kPulsePeriod = 5000ms;
constexpr Ms kGuardTime = 500ms;  // after turning a page or deleting, other characters lie under the finger

}  // namespace

CharacterPanel::CharacterPanel(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)) {
  addBackAndCloseArea();
  addGrid();
  addArrows();
  addButtons();
  // The grid's constructor reports no pages, so the dots and side arrows get their first state
  // here, once both the grid and the arrows exist.
  showPages();
  setListening(false);
  greetSelected();

  const ScreenMetrics screen(runtime().screen());
  openY_ = screen.botEdge - back_->height() + kBelowScreen;
  closeY_ = screen.botEdge - kStripHeight;
  setPosition(halfW - kWidth / 2, openY_);
  // Hidden in advance, so that the arrow for opening does not show while the drawer starts open.
  arrowB_->setAlpha(0);
  // Calls the owner's onOpenPanel while this constructor is still running.
  setOpen(true);
  // Forced, since the scene may not be enabled yet during the entrance.
  waitTrans({.obj = this, .transIndex = moveTransIndex, .del = kEntrancePause, .func = [this] { closePanel(true); }});
}

float CharacterPanel::getSelectedCharScale(const ScreenMetrics& screen) {
  if (screen.pixelWidth >= 1800) return 1;
  // With a screenH of 1150, a width of 1200 pixels exceeds 1000 and gives 1.15, while 900 pixels
  // give 1.25.
  return static_cast<float>(screen.pixelWidth) > screen.screenH - 150 ? 1.15f : 1.25f;
}

// ---- Its parts

void CharacterPanel::addBackAndCloseArea() {
  // Added before the back, so it lies beneath the drawer's picture and is there for taps outside
  // it.
  closePanelArea_ = &makeTouchArea(add<Rect>(runtime().screen().visible.size() + Vec2{20, 0}));
  closePanelArea_->setAnchorY(0);
  closePanelArea_->setPosition(kWidth / 2, kCloseAreaTop);
  closePanelArea_->onTap([this](const TapEvent&) {
    closePanel();
    return true;
  });

  back_ = &createObjFromSprite(*this, "charback_white");
  back_->setAnchor(0, 0);
  back_->setAlpha(kBackAlpha);
  back_->onTouch([this](const TouchEvent& event) {
    dragUp(event);
    return true;
  });
  back_->onTap([this](const TapEvent&) {
    // The back hears taps while the drawer is open too; openPanel then does nothing, and the tap
    // counts as handled instead of going on to the close area.
    openPanel();
    return true;
  });
}

void CharacterPanel::addGrid() {
  auto& pageCont = add<Group>();
  // The mask belongs to the outer group, which stays put in the drawer while the grid moves inside
  // it to turn pages.
  Mask& mask = pageCont.setMask(navImgDir + "navCharacters/mask_chars.jpg");
  const Vec2 window{kWidth * 0.99f, runtime().screen().visible.width() - 210};
  mask.pose = {.position = kMaskPlace, .scale = {window.x / mask.size.x, window.y / mask.size.y}};

  page_ = &pageCont.add<CharacterGrid>({.profile = def_.profile,
                                        .isOpen = [this] { return isOpen_; },
                                        .panelEnabled = [this] { return panelEnabled(); },
                                        .onCharacterTap = [this](int charNum) { onCharacterTap(charNum); },
                                        .onPagesChanged = [this] { showPages(); },
                                        .trapped = def_.trapped});
  page_->onTap([this](const TapEvent&) {
    setDeletionMode(false);
    return false;
  });
}

void CharacterPanel::addArrows() {
  const auto addSideArrow = [this](float x, float rot, int turn) {
    return &add<ScrollArrow>(
        {.color = ScrollArrow::Tint::petrol, .x = x, .y = kLeftArrowPlace.y, .rot = rot, .tapAction = [this, turn] {
           // A number past either end is clamped by gotoPage.
           page_->gotoPage(page_->currPage() + turn);
         }});
  };
  arrowR_ = addSideArrow(kWidth - kLeftArrowPlace.x, -90, 1);
  arrowL_ = addSideArrow(kLeftArrowPlace.x, 90, -1);

  arrowT_ = &add<ScrollArrow>(
      {.color = ScrollArrow::Tint::black, .x = kWidth / 2, .y = kCloseArrowY, .tapAction = [this] { closePanel(); }});
  arrowB_ = &add<ScrollArrow>(
      {.color = ScrollArrow::Tint::black, .x = kWidth / 2, .rot = 180, .tapAction = [this] { openPanel(); }});
  arrowB_->setY(kStripHeight - arrowB_->height() / 2 + 10);
  // All three phases go to dragUp, so the drawer can be pulled by its arrow as well as by its
  // back.
  arrowB_->additionalTouchBegan = arrowB_->additionalTouchMoved =
      arrowB_->additionalTouchEnd = [this](const TouchEvent& event) { dragUp(event); };

  startRepeatingTimer(arrowB_, kPulsePeriod, [this] {
    if (isOpen_) return;
    scaleObj({.obj = arrowB_, .sc = 1.35f, .dur = 200ms, .func = [this] {
                scaleObj({.obj = arrowB_, .sc = 1, .dur = 1000ms, .ease = Ease::outElastic});
              }});
  });
}

void CharacterPanel::showPages() {
  const auto showArrow = [this](ScrollArrow& arrow, int endPage) {
    arrow.showHide({.mode = page_->currPage() != endPage});
    if (page_->currPage() == endPage) arrow.reset();
  };
  showArrow(*arrowL_, 1);
  showArrow(*arrowR_, page_->pageCount());

  // The dots are rebuilt each time, as the number of pages may have changed.
  if (pageSquares_) pageSquares_->remove();
  pageSquares_ = add<PageDots>({.total = page_->pageCount(),
                                .x = kWidth / 2,
                                .y = kDotsY,
                                .centered = true,
                                .color = def_.greenRGBColor,
                                .dynamic = true,
                                .scaleOnLargeDevices = true,
                                .scRatio = 0.88f});
  pageSquares_->goTo(page_->currPage());
}

// ---- Opening and closing

bool CharacterPanel::panelEnabled() const {
  if (!def_.getSceneEnabled() || inTransition_) return false;
  if (arrowL_->tappedWithin(kGuardTime) || arrowR_->tappedWithin(kGuardTime)) return false;
  // prevDeletionTime_ starts at -1000 ms, so the guard blocks nothing before the first deletion.
  return !isInDeletionMode_ || runtime().now() - prevDeletionTime_ > kGuardTime;
}

void CharacterPanel::setListening(bool listening) {
  listening_ = listening;
  // The swipe is ended while the grid still takes touches, so that it settles on a page instead of
  // stopping between two.
  if (!listening) page_->endSwipe();
  page_->setTouchEnabled(listening);
  page_->setTapEnabled(listening);
  updatePanelButtons();
}

void CharacterPanel::openPanel() {
  if (isOpen_ || !panelEnabled()) return;
  setOpen(true);
  moveDrawer(openY_);
  page_->showAll();
}

void CharacterPanel::closePanel(bool forced) {
  // Forcing skips panelEnabled() but not the other two checks, so a drawer that is still sliding
  // is not turned round.
  if (!isOpen_ || inTransition_ || !(forced || panelEnabled())) return;
  setDeletionMode(false);
  page_->endSwipe();
  setOpen(false);
  moveDrawer(closeY_);
  page_->showSelectedAlone(getSelectedCharScale(ScreenMetrics(runtime().screen())));
}

void CharacterPanel::setOpen(bool open) {
  isOpen_ = open;
  open ? def_.onOpenPanel() : def_.onClosePanel();
  closePanelArea_->setHitTestable(open);
  back_->setTouchEnabled(!open);
  arrowL_->setVisible(open);
  arrowR_->setVisible(open);
  (open ? arrowB_ : arrowT_)->reset();
  arrowT_->showHide({.mode = open});
  arrowB_->showHide({.mode = !open});
}

void CharacterPanel::moveDrawer(float y) {
  inTransition_ = true;
  moveXY({.obj = this, .y = y, .dur = kMoveTime, .ease = Ease::outSine, .func = [this] { inTransition_ = false; }});
}

void CharacterPanel::dragUp(const TouchEvent& event) {
  if (isOpen_ || inTransition_) return;
  Input& input = runtime().input();
  const auto glideTo = [this](float y) { moveXY({.obj = this, .y = y, .dur = kLiftTime, .ease = Ease::outSine}); };
  if (event.phase == TouchPhase::began) {
    input.setFocus(event.target, event.id);
    glideTo(closeY_ - kLift);
  } else if (event.isOver()) {
    glideTo(closeY_);
  } else if (input.hasFocus(event.target) && event.start.y - event.position.y > kLift) {
    // y grows downwards: from 1000 to 920 is a pull of 80, more than kLift, and opens. If
    // openPanel refuses, the focus stays and the next move tries again. Once the drawer is open
    // the focus has to be released here, because the check at the top of this method then ignores
    // the end of the touch.
    openPanel();
    if (isOpen_) input.releaseFocus(event.target);
  }
}

}  // namespace wz
