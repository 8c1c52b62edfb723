/*
 * Joins a text, a cursor rectangle and an invisible touch area into an editable line. Taps and
 * keys turn into a byte offset or a replacement in the text, and both end in `moveCursor`, which
 * places the cursor and restarts its blinking. The field has the focus exactly while its key
 * subscription is active, so `keys_` has to change before the cursor is refreshed and the listener
 * is told. The cursor's offset counts bytes, and the steps between characters keep it off the
 * inside of a UTF-8 sequence.
 */
#include "runtime/text/textField.h"

#include "runtime/anim/timers.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kCursorWidth = 5;
constexpr float kCursorHeightPerFontSize = 1.1f;
constexpr Ms kBlinkTime = 500ms;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. The end of the text
// counts as the start of a character.
bool continuesCharacter(const std::string& text, std::size_t byte) {
  return byte < text.size() && (text[byte] & 0xc0) == 0x80;
}

// Steps back at least one byte, then on over continuation bytes. In "aé", whose é takes bytes 1
// and 2, it goes from 3 to 1. At 0 it stays at 0.
std::size_t characterBefore(const std::string& text, std::size_t byte) {
  while (byte > 0 && continuesCharacter(text, --byte)) continue;
  return byte;
}

// The mirror of `characterBefore`: in "aé" it goes from 1 to 3, and at the end of the text it
// stays there.
std::size_t characterAfter(const std::string& text, std::size_t byte) {
  while (byte < text.size() && continuesCharacter(text, ++byte)) continue;
  return byte;
}

float anchorFor(TextAlign align) { return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5f : 1; }

}  // namespace

TextField::TextField(Spawn spawn, Def def)
    : Group(spawn),
      text_(add<Text>({.text = std::move(def.text), .font = def.font, .size = def.fontSize, .color = def.color})),
      cursor_(add<Rect>(Vec2{})) {
  text_.setAnchorX(anchorFor(def.align));
  // The field is centred on its position, so a 400 wide one has its text's anchor at -200, 0 or
  // 200 for left, centre or right.
  text_.setX((anchorFor(def.align) - 0.5f) * def.size.x);
  cursor_.setFillColor(def.color);
  moveCursor(text().size());

  Rect& area = add<Rect>(def.size);
  // Being hit-testable in spite of being invisible, the area takes touches across the whole field,
  // also where there are no letters.
  area.setVisible(false);
  area.setHitTestable(true);
  onTouch([this](const TouchEvent& event) {
    touched_ |= event.phase == TouchPhase::began;
    return true;
  });
  onTap([this](const TapEvent& tap) {
    // A field that opens under a finger leaves the cursor at the end when that finger lifts.
    if (!touched_) return true;
    moveCursor(placeNearest(text_.contentToLocal(tap.position).x));
    focus();
    return true;
  });
}

const std::string& TextField::text() const { return text_.text(); }

void TextField::setText(std::string text) {
  // The cursor keeps its distance from the end, so that an owner who undoes a keystroke undoes the cursor's move too.
  const std::size_t tail = std::min(text_.text().size() - cursorByte_, text.size());
  // With the cursor at 2 in "abcd" the tail is 2 bytes, so setting "abXcd" puts it at 3. A new
  // text shorter than the tail puts it at 0.
  std::size_t byte = text.size() - tail;
  // Counting bytes from the end of a different text can land inside a character, so the offset
  // goes back to where that character starts.
  if (continuesCharacter(text, byte)) byte = characterBefore(text, byte);
  text_.setText(std::move(text));
  moveCursor(byte);
}

float TextField::fontSize() const { return text_.fontSize(); }

void TextField::setFontSize(float size) {
  text_.setFontSize(size);
  // The byte stays the same, but the cursor's height and x depend on the font size.
  moveCursor(cursorByte_);
}

void TextField::focus() {
  if (hasFocus()) return;
  keys_ = runtime().input().onTyping(*this, [this](const KeyEvent& event) {
    onKey(event);
    return true;
  });
  // Comes after the subscription, because `moveCursor` shows and blinks the cursor only if the
  // field already has the focus.
  moveCursor(cursorByte_);
  report(UserInputPhase::began);
}

void TextField::clearFocus() {
  if (!hasFocus()) return;
  // Cancelled first, so that `moveCursor` finds no focus, hides the cursor and leaves the blinking
  // stopped.
  keys_.cancel();
  moveCursor(cursorByte_);
  report(UserInputPhase::ended);
}

void TextField::onKey(const KeyEvent& event) {
  // Both neighbours are found before the switch, so deleting and moving work by the same whole
  // characters. At either end the neighbour is the cursor itself, and `replace` then has nothing
  // to do.
  const std::size_t before = characterBefore(text(), cursorByte_);
  const std::size_t after = characterAfter(text(), cursorByte_);
  switch (event.key) {
    case Key::text:
      return replace(cursorByte_, cursorByte_, event.text);
    case Key::deleteBack:
      return replace(before, cursorByte_, "");
    case Key::deleteForward:
      return replace(cursorByte_, after, "");
    case Key::left:
      return moveCursor(before);
    case Key::right:
      return moveCursor(after);
    case Key::home:
    case Key::up:
      return moveCursor(0);
    case Key::end:
    case Key::down:
      return moveCursor(text().size());
    case Key::enter:
      return report(UserInputPhase::submitted);
    case Key::back:
      return clearFocus();
    case Key::wheelUp:
    case Key::wheelDown:
      return;
  }
}

void TextField::replace(std::size_t from, std::size_t to, const std::string& with) {
  // Deleting at an edge of the text changes nothing, and the listener hears of no edit.
  if (from == to && with.empty()) return;
  text_.setText(std::string(text()).replace(from, to - from, with));
  // The listener is told last, when text and cursor agree, since it may set the text again itself.
  moveCursor(from + with.size());
  report(UserInputPhase::editing);
}

std::size_t TextField::placeNearest(float x) const {
  std::size_t byte = 0;
  while (byte < text().size()) {
    const std::size_t next = characterAfter(text(), byte);
    // The middle of each character decides. With its edges at 10 and 20, an x of 14 puts the
    // cursor before it and 16 goes on to the next. An x beyond the last middle gives the end of
    // the text.
    if (x < (text_.cursorX(byte) + text_.cursorX(next)) / 2) break;
    byte = next;
  }
  return byte;
}

// A cursor that has just moved shows at once, and begins its blinking afresh.
void TextField::moveCursor(std::size_t byte) {
  cursorByte_ = byte;
  cursor_.setSize({kCursorWidth, fontSize() * kCursorHeightPerFontSize});
  cursor_.setX(text_.x() + text_.cursorX(byte));
  cursor_.skipInterpolation();
  cursor_.setVisible(hasFocus());
  blinking_.cancel();
  if (!hasFocus()) return;
  blinking_ = runtime().timers().every(*this, kBlinkTime, [this] { cursor_.setVisible(!cursor_.isVisible()); });
}

void TextField::report(UserInputPhase phase) const {
  // A copy, since a listener may replace itself.
  if (const Listener listener = listener_) listener(phase);
}

}  // namespace wz
