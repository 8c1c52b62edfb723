#pragma once

#include <optional>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class Common;
class Text;

// A question with a tick and a cross, over a curtain that covers the screen. It starts closed, and then takes no
// touches. Its parent must lie at the content area's origin.
class GenericPopup : public Group {
 public:
  enum class Answer { yes, no };

  struct Def {
    const Common& common;
    std::optional<std::string> title = {};  // even an empty one takes up a line
    float titleSizeOffset = 0;
    float titleOffsetY = 0;
    std::string text = {};
    float textSizeOffset = 0;
    float textDistFromEdge = 200;  // both margins together
    float textYOffset = 0;
    float scale = 1;            // of the panel's picture
    std::string tapSound = {};  // a file of the resource folder; without one the buttons are mute
    Callback yesAction = {}, noAction = {};
    Callback onShow = {}, onClose = {};  // as the panel begins to grow or to shrink
  };

  GenericPopup(Spawn spawn, Def def);

  void show(Ms delay = 0ms);
  // The answer's action runs at once, whatever the delay.
  void close(Answer answer = Answer::no, Ms delay = 0ms);
  bool isActive() const { return active_; }

  void setMainText(std::string text);
  // Only for a popup that was made with a title.
  void setTitleText(std::string text);
  // Moves an object between the curtain and the panel, keeping its place on screen.
  void insertInPopup(DisplayObject& obj);

  float squareW() const { return squareW_; }
  const DisplayObject& button(Answer answer) const { return answer == Answer::yes ? *yes_ : *no_; }

 private:
  Group& addButton(Answer answer, std::string_view icon);
  void placeButtons();
  void layOutTexts();

  Def def_;
  float squareW_;
  Group& panel_;
  Text* title_ = nullptr;
  Text* text_ = nullptr;
  Group* yes_ = nullptr;
  Group* no_ = nullptr;
  bool active_ = false;
};

}  // namespace wz
