#pragma once

#include <array>

#include "navigation/sceneNames.h"
#include "runtime/core/handle.h"
#include "runtime/display/group.h"

// The two buttons that stay in the top corners while the screens change under them. Each starts hidden and disabled.

namespace wz {

enum class BackIcon { arrow, home, homeNoCircle, character };

class BackButton : public Group {
 public:
  struct Def {
    float inset = 0;       // from the screen's left edge, beyond the usual margin
    Callback onBack;       // a tap
    Callback onExitLevel;  // the player has confirmed leaving a game
  };

  BackButton(Spawn spawn, Def def);

  bool enabled = false;
  bool isUsable() const { return enabled && isVisible(); }
  BackIcon icon() const { return icon_; }
  // It is pulsing, and a touch now leaves the game.
  bool inTimer() const { return inTimer_; }

  void setUpFor(SceneId scene);
  void show(BackIcon icon);
  void setBackIconX();
  // Does nothing while it pulses.
  void fadeTo(float alpha);
  void playBackSound();

  void armLevelExit();
  void exitLevelNow();

 private:
  bool touch(const TouchEvent& event);
  void placeBelowTop(float gap);

  Def def_;
  std::array<DisplayObject*, 4> icons_{};
  BackIcon icon_ = BackIcon::arrow;
  bool inGame_ = false;
  bool inTimer_ = false;
  bool exitingGame_ = false;
};

class NextButton : public Group {
 public:
  struct Def {
    float inset = 0;  // from the screen's right edge, beyond the usual margin
    Callback onNext;
  };

  NextButton(Spawn spawn, Def def);

  bool enabled = false;

  void setUpFor(SceneId scene);
  // One pulse, to catch the eye; not while it is pressed or still moving.
  void blink();
};

}  // namespace wz
