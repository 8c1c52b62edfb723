#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/image.h"

namespace wz {

struct Sequence {
  std::string name;
  std::vector<std::string> frames;  // names, in playing order; repeats are allowed
  Ms time = 0ms;                    // of one pass; 0 shows a frame a tick
  int loopCount = 0;                // passes; 0 plays without end
};

// The names `prefix` + `first` to `prefix` + `last`, counting up or down.
std::vector<std::string> numberedFrames(std::string_view prefix, int first, int last);

enum class SpritePhase {
  began,  // on the first frame, in the first sprite step after `play`
  next,   // on each further frame of a pass, even when several pass within a tick
  loop,   // back on the first frame
  ended,  // the last pass has had its full time; the last frame stays
};

// An image that plays sequences of a sheet's frames. It starts paused on the first frame of its first sequence.
class Sprite : public Image {
 public:
  using Listener = std::function<void(SpritePhase)>;

  Sprite(Spawn spawn, const SheetPtr& sheet, const std::vector<Sequence>& sequences);

  // Pauses on the sequence's first frame. An unknown name logs an error and changes nothing.
  void setSequence(std::string_view name);
  const std::string& sequence() const { return clip().name; }

  // Goes on from a pause; a sequence that has ended starts again.
  void play();
  // Sets the sequence and plays it from its start.
  void play(std::string_view name);
  void pause();
  bool isPlaying() const { return playing_.active(); }

  // The place within the sequence, counted from 1. Setting it neither plays nor pauses.
  int frame() const { return step_ % numFrames() + 1; }
  void setFrame(int frame);
  int numFrames() const { return static_cast<int>(clip().pictures.size()); }

  // Replaces the listener; an empty one ends the listening. It is called only in the tick's sprite step, and may do
  // anything to the sprite. A sequence that is paused or replaced reports nothing more.
  void onSprite(Listener listener) { listener_ = std::move(listener); }

 private:
  struct Clip {
    std::string name;
    std::vector<PicturePtr> pictures;
    Ms time;
    int loopCount;
  };

  const Clip& clip() const { return clips_[current_]; }
  Ms timeOfStep(int step) const;
  void showStep(int step);
  void rewind();
  void advance();
  void report(SpritePhase phase) const;

  std::vector<Clip> clips_;
  std::size_t current_ = 0;
  int step_ = 0;  // frames shown since the sequence began, over all passes
  Ms played_ = 0ms;
  Ms advancedAt_ = 0ms;
  bool begun_ = false;
  bool ended_ = false;
  Handle playing_;
  Listener listener_;
};

}  // namespace wz
