/*
 * Builds a veil over the visible area and, on top of it, a paper with title, message and button.
 * The alert itself answers true to every touch, tap and key that reaches it, which shuts out
 * whatever lies below. The button is a descendant and so hears its tap before the alert swallows
 * it.
 */
#include "runtime/media/alert.h"

#include <utility>

#include "runtime/display/shapes.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kTextWidth = 860;
constexpr float kMargin = 64;
constexpr float kGap = 36;
constexpr float kCornerRadius = 44;
constexpr float kTitleSize = 58, kTextSize = 46;
constexpr Vec2 kButtonSize{320, 112};
constexpr Color kVeilColor = Color::grey(0, 0.55f);
constexpr Color kTextColor = Color::grey(0.15f);
constexpr Color kButtonColor{0.13f, 0.6f, 0.66f};

}  // namespace

Alert::Alert(Spawn spawn, Def def) : Group(spawn), onClose_(std::move(def.onClose)) {
  const Bounds& visible = runtime().screen().visible;
  setPosition(visible.centre());
  add<Rect>(visible.size()).setFillColor(kVeilColor);
  addPanel(def);

  onTouch([](const TouchEvent&) { return true; });
  onTap([](const TapEvent&) { return true; });
  // Other keys are kept as well, but do nothing.
  runtime().input().onKey(*this, [this](const KeyEvent& event) {
    if (event.key == Key::back || event.key == Key::enter) close();
    return true;
  });
}

void Alert::addPanel(const Def& def) {
  // Added first to lie beneath the column, and sized last, when the height of the texts is known.
  auto& paper = add<RoundedRect>(Vec2{}, kCornerRadius);
  auto& column = add<Group>();
  // Cancels the gap before the first part, whose top edge thus lies at 0.
  float bottom = -kGap;
  const auto stack = [&](DisplayObject& part) {
    part.setY(bottom + kGap + part.height() / 2);
    bottom += kGap + part.height();
  };
  const auto stackText = [&](const std::string& text, const char* font, float size) {
    stack(column.add<Text>({text, font, size, kTextWidth, TextAlign::center, kTextColor}));
  };
  if (!def.title.empty()) stackText(def.title, kSystemFontBold, kTitleSize);
  stackText(def.message, kSystemFont, kTextSize);

  auto& button = column.add<Group>();
  button.add<RoundedRect>(kButtonSize, kButtonSize.y / 2).setFillColor(kButtonColor);
  button.add<Text>({.text = def.button, .font = kSystemFontBold, .size = kTextSize});
  button.onTap([this](const TapEvent&) {
    close();
    return true;
  });
  stack(button);

  // Centres the column on the alert. A message 100 high and the button 112 high give a bottom of
  // 100 + 36 + 112 = 248, so the column moves up by 124 and the paper is 376 high.
  column.setY(-bottom / 2);
  paper.setSize({kTextWidth + 2 * kMargin, bottom + 2 * kMargin});
}

void Alert::close() {
  // Taken off the stage before the callback runs, so that onClose finds the alert already gone.
  remove();
  if (onClose_) onClose_();
}

}  // namespace wz
