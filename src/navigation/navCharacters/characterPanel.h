#pragma once

#include <functional>

#include "navigation/navCharacters/characterGrid.h"

namespace wz {

class Bin;
class PageDots;
class ScrollArrow;

// The drawer at the bottom of the characters screen. Closed, the selected character stands on it, large; open, it
// shows them all, to be picked, added to or deleted. It only reads the profile: the screen makes every change.
//
// It is made open and closes by itself, which is the screen's entrance. The drawer's moves are in characterPanel.cpp,
// and what happens to its characters is in panelChoices.cpp.
class CharacterPanel : public Group {
 public:
  struct Def {
    const Profile& profile;
    int maxChars;
    Color greenRGBColor;
    std::function<bool()> getSceneEnabled;
    Callback onOpenPanel;
    Callback onClosePanel;
    std::function<void(int charNum)> selectCharacter;
    std::function<void(int deleteIndex, int newPlayCharNum)> deleteCharacter;
    Callback addCharacter;
    const TrappedFlag* trapped = nullptr;  // as the last game left it
  };

  CharacterPanel(Spawn spawn, Def def);

  // Of the large character; the fewer pixels the screen has, the larger it is drawn.
  static float getSelectedCharScale(const ScreenMetrics& screen);

  const CharacterGrid& grid() const { return *page_; }
  bool isOpen() const { return isOpen_; }
  // Unless it is forced, only while the panel takes touches.
  void closePanel(bool forced = false);
  // Whether the grid and the buttons listen.
  void setListening(bool listening);

 private:
  void addBackAndCloseArea();
  void addGrid();
  void addArrows();
  void addButtons();

  bool panelEnabled() const;
  void openPanel();
  void setOpen(bool open);
  void moveDrawer(float y);
  void dragUp(const TouchEvent& event);
  void showPages();

  void onCharacterTap(int charNum);
  void selectPanelChar(int charNum, Ms pauseBeforeClosing);
  void greetSelected();
  void addPanelChar();
  void deletePanelChar(int charNum);
  void setDeletionMode(bool on);
  void updatePanelButtons();

  Def def_;
  DisplayObject* closePanelArea_ = nullptr;
  DisplayObject* back_ = nullptr;
  CharacterGrid* page_ = nullptr;
  ScrollArrow *arrowL_ = nullptr, *arrowR_ = nullptr;
  ScrollArrow *arrowT_ = nullptr, *arrowB_ = nullptr;  // close and open
  Bin* delButton_ = nullptr;
  DisplayObject* addButton_ = nullptr;
  Ref<PageDots> pageSquares_;

  float openY_ = 0;
  float closeY_ = 0;
  bool isOpen_ = false;
  bool inTransition_ = false;
  bool isInDeletionMode_ = false;
  bool listening_ = false;
  Ms prevDeletionTime_ = -1000ms;
  Ms prevAddTime_ = -1000ms;
};

}  // namespace wz
