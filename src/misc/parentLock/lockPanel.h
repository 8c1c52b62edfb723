#pragma once

#include <functional>
#include <map>
#include <optional>

#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class Common;
class Text;

// One opening of the parental lock. It gives its answer once, and then removes itself.
class LockPanel : public Group {
 public:
  static constexpr Ms kHoldTime = 2700ms;

  LockPanel(Spawn spawn, Common& common, std::function<void(bool passed)> returnFunc);

  void onExitTouched();

  const Text& instruction() const { return *dynamicText_; }
  // The pictures of the six digits that are shown.
  const std::map<int, const DisplayObject*>& numbers() const { return numbers_; }

 private:
  void addCurtainAndBack();
  Text& addText(Common& common, std::string_view key, float y, float fontSize, Vec2 box);
  void addExitButton();
  void addDigit(int digit, Vec2 slot, bool isCorrect);

  void beginPress(const TouchEvent& event, bool isCorrect);
  void releaseEarly(DisplayObject& circle);
  void close();
  void giveAnswer();

  std::function<void(bool)> returnFunc_;
  Text* dynamicText_ = nullptr;
  std::map<int, const DisplayObject*> numbers_;

  std::optional<int> holdingFinger_;
  Ref<DisplayObject> lastCircle_;
  bool pressed_ = false;
  bool heldLongEnough_ = false;
  bool exitTaken_ = false;
};

}  // namespace wz
