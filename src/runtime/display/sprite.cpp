/*
 * Plays a clip by elapsed time instead of by counting ticks. Each sprite step adds the time since
 * the last one to played_, and advance then shows every step whose time has come, reporting each
 * to the listener. step_ runs on over all passes, so the frame is its remainder and the pass its
 * quotient.
 */
#include "runtime/display/sprite.h"

#include <algorithm>
#include <utility>

#include "runtime/display/artLibrary.h"
#include "runtime/runtime.h"

namespace wz {

std::vector<std::string> numberedFrames(std::string_view prefix, int first, int last) {
  std::vector<std::string> names;
  // Both ends are included: 3 to 1 gives 3, 2, 1, and equal ends give one name.
  const int step = first <= last ? 1 : -1;
  for (int number = first; number != last + step; number += step) names.push_back(fmt::format("{}{}", prefix, number));
  return names;
}

Sprite::Sprite(Spawn spawn, const SheetPtr& sheet, const std::vector<Sequence>& sequences)
    : Image(spawn, std::make_shared<Picture>()) {
  for (const auto& [name, frames, time, loopCount] : sequences) {
    Clip clip{name, {}, time > 0ms ? time : timeOfTick(std::ssize(frames)), loopCount};
    for (const std::string& frame : frames) clip.pictures.push_back(runtime().art().frame(sheet, frame));
    // Sequences without frames are dropped, so numFrames() is never zero where it divides.
    if (!frames.empty()) clips_.push_back(std::move(clip));
  }
  if (clips_.empty()) {
    runtime().log().print("ERROR: a sprite of {} has no frames to play", sheet->path());
    clips_.push_back({"", {std::make_shared<Picture>()}, timeOfTick(1), 1});
  }
  rewind();
}

void Sprite::setSequence(std::string_view name) {
  const auto found = std::ranges::find(clips_, name, &Clip::name);
  if (found == clips_.end()) {
    runtime().log().print("ERROR: the sprite has no sequence named {}", name);
    return;
  }
  pause();
  // Must come before rewind, which shows a picture of the current clip.
  current_ = found - clips_.begin();
  rewind();
}

void Sprite::play() {
  if (isPlaying()) return;
  if (ended_) rewind();
  // Starts the clock afresh, so that the time spent paused does not count.
  advancedAt_ = runtime().now();
  playing_ = runtime().onSpriteStep(*this, [this] { advance(); });
}

void Sprite::play(std::string_view name) {
  setSequence(name);
  play();
}

void Sprite::pause() { playing_.cancel(); }

void Sprite::setFrame(int frame) {
  // Stays within the current pass: with 4 frames at step 6, setting frame 1 goes to step 4.
  const int passStart = step_ - step_ % numFrames();
  showStep(passStart + std::clamp(frame, 1, numFrames()) - 1);
  played_ = timeOfStep(step_);
  ended_ = false;
}

// When a step begins, counted from the sequence's start: with 4 frames in 800 ms, step 6 begins at
// 1200 ms.
Ms Sprite::timeOfStep(int step) const { return clip().time * step / numFrames(); }

void Sprite::showStep(int step) {
  step_ = step;
  setPicture(clip().pictures[step % numFrames()]);
}

void Sprite::rewind() {
  showStep(0);
  played_ = 0ms;
  begun_ = false;
  ended_ = false;
}

void Sprite::advance() {
  // A listener that pauses, replaces or removes the sprite cancels this copy too.
  const Handle playing = playing_;
  played_ += runtime().now() - std::exchange(advancedAt_, runtime().now());
  if (!std::exchange(begun_, true)) report(SpritePhase::began);

  while (playing.active() && played_ >= timeOfStep(step_ + 1)) {
    // With a loopCount of 0 the product is 0, which step_ + 1 never equals, so the clip goes on
    // without end.
    if (step_ + 1 == numFrames() * clip().loopCount) {
      // Stopped and marked as ended before the report, so that a listener may call play to start
      // again without being cancelled here.
      pause();
      ended_ = true;
      report(SpritePhase::ended);
    } else {
      showStep(step_ + 1);
      report(frame() == 1 ? SpritePhase::loop : SpritePhase::next);
    }
  }
}

void Sprite::report(SpritePhase phase) const {
  // A copy, since a listener may replace itself.
  if (const Listener listener = listener_) listener(phase);
}

}  // namespace wz
