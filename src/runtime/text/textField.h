#pragma once

#include <functional>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"
#include "runtime/text/textDef.h"

namespace wz {

class Rect;
class Text;

enum class UserInputPhase {
  began,      // it took the keyboard focus
  editing,    // the player changed the text
  submitted,  // Enter was pressed; the focus stays
  ended,      // it lost the focus, to the back key or to `clearFocus`
};

// One line of editable text with a blinking cursor and no background, centred on its position. It keeps touches from
// what lies below it; a tap gives it the focus and moves the cursor.
class TextField : public Group {
 public:
  using Listener = std::function<void(UserInputPhase)>;

  struct Def {
    Vec2 size;
    std::string text = {};
    std::string font = kSystemFont;
    float fontSize = 40;
    TextAlign align = TextAlign::left;
    Color color = Color::grey(0);
  };

  TextField(Spawn spawn, Def def);

  // Neither setter tells the listener.
  const std::string& text() const;
  void setText(std::string text);
  float fontSize() const;
  void setFontSize(float size);

  // Replaces the listener, which may do anything to the field. Removing the field tells it nothing.
  void onUserInput(Listener listener) { listener_ = std::move(listener); }

  // While it has the focus the field hears every key before anybody else.
  void focus();
  void clearFocus();
  bool hasFocus() const { return keys_.active(); }

 private:
  void onKey(const KeyEvent& event);
  void replace(std::size_t from, std::size_t to, const std::string& with);
  std::size_t placeNearest(float x) const;
  void moveCursor(std::size_t byte);
  void report(UserInputPhase phase) const;

  Text& text_;
  Rect& cursor_;
  std::size_t cursorByte_ = 0;
  bool touched_ = false;
  Listener listener_;
  Handle keys_;
  Handle blinking_;
};

}  // namespace wz
