#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/anim/easing.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class PageDots;
class ScrollArrow;

struct PageRequest {
  int num = 1;
  bool instant = false;
  float instantOffset = 0;  // an instant change lands this far from the page
  bool mute = false;
  std::optional<Ms> scrollDurNow;
  Callback onComplete;
};

// The pager: a group that is dragged sideways and settles on whole pages, in a row or in an endless carousel. It
// scrolls in its moveXTransIndex slot, and takes touches once its owner calls setTouchEnabled(true).
class ScrollablePage : public Group {
 public:
  struct Def {
    int totalPages = 2;
    float scrollStep = 1000;  // from page to page
    float firstPageX = 0;     // the pager's x on page 1
    float touchAreaH = 2048;
    float extraMovePage = 0;  // how far a drag may pull past either end
    Ms scrollDur = 1000ms;
    Ease ease = Ease::outExpo;
    Ref<DisplayObject> refToSoundsTable;   // who owns the page sound, when not the pager
    std::function<std::string()> soundID;  // picks the page sound
    bool isCarousel = false;
    bool blockTouchesBelow = false;
    std::optional<float> maxDragDist;    // a drag that goes farther ends by itself
    float minDragDist = 200;             // turns the page
    std::optional<bool> allowFastTouch;  // it may be caught far from its page; on, but off for a carousel
    bool skipDummyArea = false;          // no invisible touch area: only the content takes touches
    bool contentIsCentered = false;      // pages lie around their origin, not right of and below it
    Callback touchBeganCustom;
  };

  // One page of a carousel. It is moved to the far end as the pages turn.
  struct Piece : Group {
    using Group::Group;

    int page = 0;  // the number it shows now, which may lie outside 1 to totalPages
  };

  ScrollablePage(Spawn spawn, Def def);

  // Moves the object into the pager, or into that piece of a carousel.
  void addContent(DisplayObject& content, std::optional<int> pieceNum = {});
  void gotoPage(PageRequest request);

  int totalPages() const { return def_.totalPages; }
  // A carousel's index runs on without bound unless it is `wrapped`.
  int getCurrIndex(bool wrapped = false) const;
  float getTargetX() const { return targetX_; }

  const std::vector<Piece*>& getPieces() const { return pieces_; }
  Piece& getPiece(int page) const;
  Piece& getCurrentPiece() const { return getPiece(currIndex_); }

  // Set by the owner, and kept in step by the pager.
  Ref<ScrollArrow> arrowL, arrowR;
  Ref<PageDots> dots;
  // After every page change; `slideDir` is 1 forward, -1 back and 0 when the page stayed.
  std::function<void(const PageRequest& request, int slideDir)> customOnGoToPage;
  Callback customOnTouchMove;

 private:
  void createPieces();
  void addTouchArea(Group& holder, float width);
  void showPageOn(Piece& piece, int page) const;
  float xOfPage(int page) const;

  bool touch(const TouchEvent& event);
  bool canBeCaught() const;
  void touchMoved();
  void touchEnd();

  void updateArrows(int page);
  void playPageSound();
  void recyclePiece(int slideDir);
  void scrollToTarget(const PageRequest& request, Callback onComplete);

  Def def_;
  int currIndex_ = 1;
  float targetX_;
  float startDragX_ = 0;
  std::optional<Ms> lastSoundTime_;
  std::vector<Piece*> pieces_;
  std::vector<Ref<DisplayObject>> touchAreas_;
};

}  // namespace wz
