#pragma once

#include <functional>
#include <vector>

#include "characters/menuCharacter.h"
#include "foundation/common/flingSample.h"
#include "foundation/common/screenMetrics.h"

namespace wz {

// The drawer's pages of characters, with the circle behind the selected one. It is moved as a whole to turn the page.
// Characters and pages count from 1.
class CharacterGrid : public Group {
 public:
  static constexpr float kPageWidth = fullW - 160;

  struct Def {
    const Profile& profile;
    std::function<bool()> isOpen;
    std::function<bool()> panelEnabled;
    std::function<void(int charNum)> onCharacterTap;
    Callback onPagesChanged;               // their count, or the current one
    const TrappedFlag* trapped = nullptr;  // as the last game left it
  };

  CharacterGrid(Spawn spawn, Def def);

  int numChars() const { return static_cast<int>(chars_.size()); }
  MenuCharacter& character(int num) const { return *chars_[num - 1].character; }
  MenuCharacter& selected() const;
  // Each follows the same change of the profile's list.
  void addLast();
  void removeChar(int num);

  int pageCount() const { return pageOf(numChars()); }
  int currPage() const { return currPage_; }
  // At once, when `dur` is zero.
  void gotoPage(int page, Ms dur = 1800ms);
  bool isScrolling() const;
  // Lets a running swipe settle on a page.
  void endSwipe();

  // The drawer's two looks: all in their places, or the selected one alone and large.
  void showAll();
  void showSelectedAlone(float scale);
  void showDeleteSigns(bool shown);
  // The circle fades in at the selected character. A later move cancels `func`.
  void moveCircle(Ms pauseAfter = {}, Callback func = {});

 private:
  struct Seat {
    MenuCharacter* character;
    DisplayObject* deleteSign;
  };

  static int pageOf(int num);
  void placePanelChar(MenuCharacter& character);
  void pressFeedback(MenuCharacter& character, const TouchEvent& event);
  void updatePageCount();
  void swipe(const TouchEvent& event);
  void settleAfterSwipe();

  Def def_;
  DisplayObject& circle_;
  DisplayObject& dummyBack_;  // lets a swipe begin between the characters
  std::vector<Seat> chars_;
  int currPage_ = 1;
  float startDragX_ = 0;
  FlingSample fling_;
};

}  // namespace wz
