/*
 * Lays the characters out in pages side by side and turns a page by moving the whole group along
 * x, so page n is in view at x = -pageOffset(n). A character's number alone decides its slot, and
 * it has to match the place in chars_ and in the profile's list. Every page turn goes through
 * gotoPage, which sets currPage_ before the movement starts and then reports it through
 * onPagesChanged. So currPage_ is where the grid is heading, not always where it is.
 */
#include "navigation/navCharacters/characterGrid.h"

#include <algorithm>

#include "foundation/common/drag.h"
#include "foundation/common/listeners.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "navigation/navCharacters/navCharacters_sp.h"
#include "profiles/profile.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"

namespace wz {
namespace {

constexpr int kColumns = 5;
constexpr int kCharsPerPage = kColumns * 3;
constexpr float kCellWidth = 182;
// Two edge margins and four gaps of half a margin fill what the five cells leave of the page: 2 +
// 4 / 2 = 4 margins.
constexpr float kEdgeMargin = (CharacterGrid::kPageWidth - kColumns * kCellWidth) / 4;
constexpr float kColumnStep = kCellWidth + kEdgeMargin / 2;
constexpr float kRowStep = 290;
constexpr float kLargeCharY = 180;
constexpr float kSwipeAreaShorterThanScreen = 460;

constexpr float kGridScale = 0.9f;
constexpr float kPressedScale = 1.1f;
constexpr Ms kPressTime = 120ms;
constexpr Vec2 kCircleOffset{0, -15};

constexpr float kSlowStep = 20;  // units a tick
constexpr float kSlowSwipe = 300;
constexpr float kFastSwipe = 200;
constexpr Ms kScrollToNewChar = 1500ms;

float pageOffset(int page) { return CharacterGrid::kPageWidth * static_cast<float>(page - 1); }

Vec2 slotOf(int num) {
  // Character 17 has 16 before it: one full page and one more on its own page, so it takes page 2,
  // row 0, column 1.
  const auto [pagesBefore, onPage] = std::div(num - 1, kCharsPerPage);
  const auto [row, column] = std::div(onPage, kColumns);
  return {pageOffset(pagesBefore + 1) + kEdgeMargin + kCellWidth / 2 + kColumnStep * static_cast<float>(column),
          kRowStep * static_cast<float>(row + 1)};
}

void jumpTo(DisplayObject& obj, Vec2 place) {
  obj.setPosition(place);
  obj.skipInterpolation();
}

// The two eases differ, x being quick at first and y quick at last, so a move along both axes
// follows a quarter of an ellipse instead of a straight line.
void slideToSlot(MenuCharacter& character) {
  const Vec2 slot = slotOf(character.num);
  moveXY({.obj = character, .transIndex = moveXTransIndex, .x = slot.x, .dur = 400ms, .ease = Ease::outSine});
  moveXY({.obj = character, .transIndex = moveYTransIndex, .y = slot.y, .dur = 400ms, .ease = Ease::inSine});
}

void blinkToSlot(MenuCharacter& character) {
  gradualAlpha({.obj = character, .v1 = 0, .dur = 100ms, .func = [&character] {
                  // The number is read when the fade ends, so a further deletion in the meantime
                  // still leads to the right slot.
                  jumpTo(character, slotOf(character.num));
                  gradualAlpha({.obj = character, .v1 = 1, .dur = 300ms});
                }});
}

}  // namespace

CharacterGrid::CharacterGrid(Spawn spawn, Def def)
    : Group(spawn),
      def_(std::move(def)),
      circle_(createObjFromSprite(*this, "selection_circle")),
      dummyBack_(makeTouchArea(add<Rect>(Vec2{}))),
      fling_(runtime()) {
  dummyBack_.setAnchor(0, 0);
  // Made after the circle and the touch area, so that the characters lie above both.
  for (MenuCharacter* each : createAllCharObjects(*this, def_.profile, createObjFromSprite, def_.trapped))
    placePanelChar(*each);
  updatePageCount();
  circle_.setPosition(selected().position() + kCircleOffset);
  currPage_ = pageOf(selected().num);
  setX(-pageOffset(currPage_));

  dragState(*this).touchMoved = [this] { fling_.record(dragState(*this).dragMove.x); };
  dragState(*this).touchEnd = [this] { settleAfterSwipe(); };
  onTouch([this](const TouchEvent& event) {
    swipe(event);
    return false;
  });
}

MenuCharacter& CharacterGrid::selected() const { return character(def_.profile.playCharNum()); }

// Integer division: 15 gives page 1 and 16 gives page 2. An empty grid, with num 0, still gives
// page 1, since -1 / 15 is 0.
int CharacterGrid::pageOf(int num) { return (num - 1) / kCharsPerPage + 1; }

// ---- The characters

void CharacterGrid::placePanelChar(MenuCharacter& character) {
  DisplayObject& deleteSign = createObjFromSprite(character, "del");
  deleteSign.setVisible(false);
  chars_.push_back({&character, &deleteSign});
  character.setPosition(slotOf(character.num));
  character.setScale(kGridScale);
  character.onTouch([this, &character](const TouchEvent& event) {
    pressFeedback(character, event);
    return true;
  });
  character.onTap([this, &character](const TapEvent&) {
    if (def_.panelEnabled()) def_.onCharacterTap(character.num);
    return true;
  });
}

void CharacterGrid::pressFeedback(MenuCharacter& character, const TouchEvent& event) {
  if (!def_.isOpen()) return;
  Input& input = runtime().input();
  if (event.phase == TouchPhase::began && def_.panelEnabled()) {
    input.setFocus(character, event.id);
    scaleObj({.obj = character, .sc = kPressedScale, .dur = kPressTime});
    if (&character == &selected()) scaleObj({.obj = circle_, .sc = kPressedScale, .dur = kPressTime});
  } else if (event.isOver() && input.hasFocus(character)) {
    input.releaseFocus(character);
    scaleObj({.obj = character, .sc = kGridScale, .dur = kPressTime});
    scaleObj({.obj = circle_, .sc = 1, .dur = kPressTime});
  }
}

void CharacterGrid::addLast() {
  // numChars() + 1 is taken before placePanelChar adds the seat. The profile must hold the new
  // character already, as the last in its list.
  placePanelChar(add<MenuCharacter>(def_.profile.chars().back(), createObjFromSprite, numChars() + 1, def_.trapped));
  updatePageCount();
  if (currPage_ != pageCount()) gotoPage(pageCount(), kScrollToNewChar);
}

void CharacterGrid::removeChar(int num) {
  character(num).remove();
  chars_.erase(chars_.begin() + (num - 1));
  // The seat is gone, so what was number later + 1 is now found at later. Of eight with number 3
  // deleted, 4 and 5 slide left, 6 has to change rows and blinks over, and 7 and 8 slide.
  for (int later = num; later <= numChars(); ++later) {
    MenuCharacter& moving = character(later);
    moving.num = later;
    slotOf(later).y == slotOf(later + 1).y ? slideToSlot(moving) : blinkToSlot(moving);
  }
  updatePageCount();
  currPage_ > pageCount() ? gotoPage(pageCount()) : def_.onPagesChanged();
}

// ---- Pages

void CharacterGrid::updatePageCount() {
  dummyBack_.setSize({pageOffset(pageCount() + 1), runtime().screen().visible.height() - kSwipeAreaShorterThanScreen});
}

void CharacterGrid::gotoPage(int page, Ms dur) {
  currPage_ = std::clamp(page, 1, pageCount());
  // Stops a drag without its touchEnd, which would call settleAfterSwipe and so come back here.
  forceStopTouch(this);
  cancelTrans(this, moveXTransIndex);
  const float targetX = -pageOffset(currPage_);
  if (dur == 0ms) {
    jumpTo(*this, {targetX, 0});
  } else {
    moveXY({.obj = this, .transIndex = moveXTransIndex, .x = targetX, .dur = dur, .ease = Ease::outExpo});
  }
  def_.onPagesChanged();
}

bool CharacterGrid::isScrolling() const { return findDistance(x(), -pageOffset(currPage_)) > 0; }

void CharacterGrid::swipe(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    if (!def_.isOpen() || pageCount() == 1) return;
    startDragX_ = x();
  }
  onTouchDragSimple(event, {.axis = Axis::x, .xMin = -pageOffset(pageCount()), .xMax = 0});
}

void CharacterGrid::settleAfterSwipe() {
  // A fast swipe turns the page after 200 units, a slow one after 300: dragged by -250, a step of
  // 25 goes on to the next page, while one of 5 slides back to the current page.
  const float threshold = std::abs(fling_.step()) < kSlowStep ? kSlowSwipe : kFastSwipe;
  const float dragged = x() - startDragX_;
  const int turn = dragged < 0 ? 1 : -1;
  gotoPage(std::abs(dragged) > threshold ? currPage_ + turn : currPage_);
}

void CharacterGrid::endSwipe() { forceStopTouch(this, {.callTouchEnd = true}); }

// ---- Looks

void CharacterGrid::showAll() {
  for (const Seat& seat : chars_) gradualAlpha({.obj = seat.character, .v1 = 1, .dur = 300ms});
  slideToSlot(selected());
  scaleObj({.obj = selected(), .sc = kGridScale, .dur = 300ms});
  gradualAlpha({.obj = circle_, .v1 = 1, .dur = 400ms, .del = 150ms});
}

void CharacterGrid::showSelectedAlone(float scale) {
  constexpr Ms kFadeOutTime = 160ms;
  gradualAlpha({.obj = circle_, .v1 = 0, .dur = kFadeOutTime});
  scaleObj({.obj = circle_, .sc = 1, .dur = kPressTime});
  for (const Seat& seat : chars_) {
    MenuCharacter& character = *seat.character;
    // A slide or blink still under way would move the character or show it again later.
    cancelAllTrans(character);
    gradualAlpha({.obj = character, .v1 = 0, .dur = kFadeOutTime, .func = [this, &character, scale] {
                    // All have faded out by now, so the jumps and the page change are not seen.
                    // The others go back to their slots too, so that showAll only has to slide the
                    // selected one.
                    const bool isSelected = &character == &selected();
                    const int page = pageOf(character.num);
                    const Vec2 stage{pageOffset(page) + kPageWidth / 2, kLargeCharY};
                    jumpTo(character, isSelected ? stage : slotOf(character.num));
                    character.setScale(isSelected ? scale : kGridScale);
                    if (!isSelected) return;
                    gotoPage(page, 0ms);
                    gradualAlpha({.obj = character, .v1 = 1, .dur = 240ms});
                  }});
  }
}

void CharacterGrid::showDeleteSigns(bool shown) {
  circle_.setVisible(!shown);
  for (const Seat& seat : chars_) seat.deleteSign->setVisible(shown);
}

void CharacterGrid::moveCircle(Ms pauseAfter, Callback func) {
  cancelAllTrans(circle_);
  circle_.setScale(1);
  circle_.setAlpha(0);
  jumpTo(circle_, slotOf(selected().num) + kCircleOffset);
  gradualAlpha({.obj = circle_, .v1 = 1, .dur = 220ms, .func = [this, pauseAfter, func = std::move(func)] {
                  // The wait is a transition of the circle, so cancelAllTrans in a later call
                  // drops it, and func with it.
                  if (func) waitTrans({.obj = circle_, .transIndex = alphaTransIndex, .del = pauseAfter, .func = func});
                }});
}

}  // namespace wz
