#pragma once

#include "runtime/core/handle.h"
#include "runtime/core/time.h"

namespace wz {

class DisplayObject;

struct TopHiderOptions {
  bool customShowTrigger = false;  // the scene calls `showAll` itself
  Ms fadeInDur = 150ms;            // of the scene: the cover's fade to clear
  Ms fadeOutDur = 150ms;
  Callback onStartHide, onEndHide, onStartShow, onEndShow;
};

// A scene's opaque cover, which hides what lies under it while the scene enters and leaves. It swallows every touch and
// tap until it has first cleared.
class TopHider {
 public:
  // Of the scene: `hidden` is the opaque cover.
  enum class State { hidden, showing, shown, hiding };

  // The cover lasts as long as its scene.
  TopHider(DisplayObject& cover, TopHiderOptions options);

  // Does not bring back what `hideAll` made invisible.
  void showAll();
  // Once the cover is opaque, everything else in its parent is made invisible.
  void hideAll(Callback onComplete = {});

  DisplayObject& cover() const { return cover_; }
  State state() const { return state_; }
  bool customShowTrigger() const { return options_.customShowTrigger; }

 private:
  void endShow();
  void endHide(const Callback& onComplete);

  DisplayObject& cover_;
  TopHiderOptions options_;
  State state_ = State::hidden;
};

}  // namespace wz
