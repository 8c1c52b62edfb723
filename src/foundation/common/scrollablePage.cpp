/*
 * Moves a whole group sideways so that the requested page comes to rest at its place. A drag
 * changes x directly; its end goes through touchEnd to gotoPage, the same path that arrows and
 * owners use. gotoPage updates arrows, dots, index and target before it starts the scroll, so
 * these show the new page while the group is still moving. A carousel keeps one piece for each
 * page and moves a piece from one end to the other as pages turn, while its index runs on beyond
 * the page count.
 */
#include "foundation/common/scrollablePage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/pageDots.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kSlowReleaseStep = 20;  // units in the last tick of the drag
constexpr float kSlowReleaseFactor = 1.5f;
constexpr float kTurnBeforeMaxDrag = 10;
constexpr float kAlreadyThereWithin = 5;
constexpr Ms kSettleTime = 20ms;
constexpr Ms kShortestSoundInterval = 60ms;

// The slower the scroll, the closer to its page (as a share of one) the pager must be to be caught.
constexpr float kQuickScrollMs = 400, kQuickCatchShare = 0.4f;
constexpr float kSlowScrollMs = 1500, kSlowCatchShare = 0.2f;

// How many of a carousel's pieces start at page 1 and beyond; the others wait before it.
int piecesAhead(int total) {
  // With 5 pages, 3 pieces start at pages 1 to 3, and pieces 4 and 5 at -1 and 0, so page 1 has
  // two neighbours on either side. With 2 pages both lie ahead.
  if (total <= 2) return total;
  return total <= 5 ? (total + 1) / 2 : total / 2;
}

}  // namespace

ScrollablePage::ScrollablePage(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)), targetX_(def_.firstPageX) {
  def_.totalPages = std::max(def_.totalPages, 1);
  if (def_.isCarousel) {
    createPieces();
  } else {
    addTouchArea(*this, static_cast<float>(def_.totalPages) * def_.scrollStep);
  }
  // A single page gets no touch handlers and cannot be dragged.
  if (def_.totalPages == 1) return;

  dragState(*this).touchMoved = [this] { touchMoved(); };
  dragState(*this).touchEnd = [this] { touchEnd(); };
  onTouch([this](const TouchEvent& event) { return touch(event); });
  setTouchEnabled(false);
}

void ScrollablePage::createPieces() {
  for (int i = 1; i <= def_.totalPages; ++i) {
    // Piece i is stored at index i - 1, which getPiece relies on.
    Piece& piece = *pieces_.emplace_back(&add<Piece>());
    showPageOn(piece, i <= piecesAhead(def_.totalPages) ? i : i - def_.totalPages);
    addTouchArea(piece, def_.scrollStep);
  }
}

void ScrollablePage::addTouchArea(Group& holder, float width) {
  if (def_.skipDummyArea) return;
  auto& area = holder.add<Rect>(width, def_.touchAreaH);
  // Unseen at alpha 0, so it needs hit testing turned on to catch drags between the contents.
  area.setAlpha(0);
  area.setHitTestable(true);
  area.setAnchor(0, 0);
  if (def_.contentIsCentered) area.setPosition(-def_.scrollStep / 2, -def_.touchAreaH / 2);
  touchAreas_.emplace_back(area);
}

void ScrollablePage::showPageOn(Piece& piece, int page) const {
  piece.page = page;
  piece.setX(def_.scrollStep * static_cast<float>(page - 1));
  // The piece jumps to its new place; interpolation would show it sweeping across the other pages.
  piece.skipInterpolation();
}

float ScrollablePage::xOfPage(int page) const {
  // The pager moves against the page order: with a step of 1000 and firstPageX 0, page 3 is at
  // -2000.
  return def_.firstPageX - def_.scrollStep * static_cast<float>(page - 1);
}

void ScrollablePage::addContent(DisplayObject& content, std::optional<int> pieceNum) {
  // Outside a carousel the piece number is ignored.
  Group& holder = def_.isCarousel && pieceNum ? static_cast<Group&>(getPiece(*pieceNum)) : *this;
  holder.insert(content);
  // Content inserted last would lie above the touch areas, so they are raised again after each
  // insertion.
  for (const auto& area : touchAreas_) {
    if (area) area->toFront();
  }
}

int ScrollablePage::getCurrIndex(bool wrapped) const {
  return wrapped ? normalize(currIndex_, def_.totalPages) : currIndex_;
}

ScrollablePage::Piece& ScrollablePage::getPiece(int page) const {
  // Any page number finds its piece: with 5 pages, 6 gives piece 1 and 0 gives piece 5.
  return *pieces_.at(normalize(page, def_.totalPages) - 1);
}

bool ScrollablePage::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // Leaves before the drag starts, so a scroll in progress runs on undisturbed.
    if (!canBeCaught()) return def_.blockTouchesBelow;
    startDragX_ = x();
    if (def_.touchBeganCustom) def_.touchBeganCustom();
  }
  SimpleDragOptions options{.axis = Axis::x};
  // Three pages with a step of 1000, firstPageX 0 and extraMovePage 100 may be dragged from -2100
  // to 100. A carousel has no limits.
  if (!def_.isCarousel) {
    options.xMin = xOfPage(def_.totalPages) - def_.extraMovePage;
    options.xMax = xOfPage(1) + def_.extraMovePage;
  }
  onTouchDragSimple(event, options);
  return def_.blockTouchesBelow;
}

bool ScrollablePage::canBeCaught() const {
  if (def_.allowFastTouch.value_or(!def_.isCarousel)) return true;
  // With a step of 1000, a scroll of 400 ms can be caught within 400 units of its target, one of
  // 1500 ms within 200. The duration is the one in Def, even if the last request had its own.
  const float share = twoDistMatch(static_cast<float>(def_.scrollDur.count()), kQuickScrollMs, kSlowScrollMs,
                                   kQuickCatchShare, kSlowCatchShare);
  return findDistance(x(), targetX_) <= def_.scrollStep * share;
}

void ScrollablePage::touchMoved() {
  if (customOnTouchMove) customOnTouchMove();
  // Asks for touchEnd to be called, so that the pager still settles on a page.
  if (def_.maxDragDist && findDistance(x(), startDragX_) > *def_.maxDragDist)
    forceStopTouch(this, {.callTouchEnd = true});
}

void ScrollablePage::touchEnd() {
  const bool slow = std::abs(dragState(*this).dragMove.x) < kSlowReleaseStep;
  float threshold = def_.minDragDist * (slow ? kSlowReleaseFactor : 1);
  // Keeps the threshold below the distance at which the drag is cut off, or such a drag could fail
  // to turn the page. With minDragDist 200 a slow release needs 300; a maxDragDist of 250 lowers
  // that to 240.
  if (def_.maxDragDist) threshold = std::min(threshold, *def_.maxDragDist - kTurnBeforeMaxDrag);

  const float dragged = x() - startDragX_;
  // Dragging to the left brings in the next page.
  const int turn = dragged < 0 ? 1 : -1;
  gotoPage({.num = std::abs(dragged) > threshold ? currIndex_ + turn : currIndex_});
}

void ScrollablePage::gotoPage(PageRequest request) {
  const int page = def_.isCarousel ? request.num : std::clamp(request.num, 1, def_.totalPages);
  // Has to be worked out before currIndex_ changes. It is 0 when a short drag falls back to its
  // page, which then makes no sound and moves no piece.
  const int slideDir = std::clamp(page - currIndex_, -1, 1);
  updateArrows(page);
  forceStopTouch(this);
  cancelTrans(this, moveXTransIndex);
  if (dots) dots->goTo(page);
  if (slideDir != 0 && !request.mute && !request.instant) playPageSound();

  currIndex_ = page;
  targetX_ = xOfPage(page);
  if (def_.isCarousel && slideDir != 0) recyclePiece(slideDir);
  // onComplete is taken out of the request, so customOnGoToPage receives it without one. On an
  // instant change it runs before customOnGoToPage, with the index and target already updated.
  scrollToTarget(request, std::exchange(request.onComplete, nullptr));
  if (customOnGoToPage) customOnGoToPage(request, slideDir);
}

void ScrollablePage::updateArrows(int page) {
  if (!arrowL || !arrowR) return;
  const auto update = [&](ScrollArrow& arrow, int endPage) {
    const bool shown = def_.isCarousel || page != endPage;
    arrow.showHide({.mode = shown});
    // A faded arrow must not keep the finger or its lit colour.
    if (!shown) arrow.reset();
  };
  update(*arrowL, 1);
  update(*arrowR, def_.totalPages);
}

void ScrollablePage::playPageSound() {
  if (!def_.soundID || (lastSoundTime_ && runtime().now() - *lastSoundTime_ <= kShortestSoundInterval)) return;
  lastSoundTime_ = runtime().now();
  playSound(def_.refToSoundsTable ? def_.refToSoundsTable.get() : this, def_.soundID(), {.stopCurrent = true});
}

void ScrollablePage::recyclePiece(int slideDir) {
  // The moved piece changes its number by totalPages, so getPiece still finds it. With 5 pages at
  // -1 to 3, a step forward turns -1 into 4, and page 2 again has two neighbours on either side.
  const auto [left, right] = std::ranges::minmax(pieces_, {}, &Piece::page);
  if (slideDir > 0) {
    showPageOn(*left, right->page + 1);
  } else {
    showPageOn(*right, left->page - 1);
  }
}

void ScrollablePage::scrollToTarget(const PageRequest& request, Callback onComplete) {
  const bool scrolls = def_.isCarousel || def_.totalPages > 1;
  if (scrolls && !request.instant) {
    // A pager that is practically in place gets a short move, so onComplete does not wait out a
    // full scroll.
    const bool there = findDistance(x(), targetX_) <= kAlreadyThereWithin;
    return moveXY({.obj = this,
                   .transIndex = moveXTransIndex,
                   .x = targetX_,
                   .dur = there ? kSettleTime : request.scrollDurNow.value_or(def_.scrollDur),
                   .ease = def_.ease,
                   .func = std::move(onComplete)});
  }
  if (scrolls) {
    // The offset shifts just x; targetX_ stays the page's own position.
    setX(targetX_ + request.instantOffset);
    skipInterpolation();
  }
  // Reached by instant changes and by a plain pager of one page, which never moves here but still
  // reports completion.
  if (onComplete) onComplete();
}

}  // namespace wz
