/*
 * Runs two light discs through transitions, either as one burst or as a pulse that lasts until it
 * is told to end. Both begin from `rest`, so a new glow replaces a running one.
 */
#include "characters/level/charGlow.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/loops.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

constexpr float kRestScale = 0.5f;
constexpr Ms kBurstTime = 600ms;  // to swell, and again to fade
constexpr Ms kBurstLinger = 400ms;
constexpr Ms kPulseSwellTime = 900ms;
constexpr Ms kPulseSwingTime = 280ms;
constexpr Ms kPulseFadeTime = 300ms;
constexpr Ms kTurnTime = 500ms;

// The time grows with the turns, so the speed stays the same: 3 turns take 1500 ms, 8 take 4000
// ms.
void turn(DisplayObject& glow, int turns) { rotateObj({.obj = glow, .v1 = 360.f * turns, .dur = kTurnTime * turns}); }

void fadeAway(DisplayObject& glow, Ms dur, Ms del = 0ms) {
  gradualAlpha({.obj = glow, .v1 = 0, .dur = dur, .del = del});
  scaleObj(
      {.obj = glow, .sc = kRestScale, .dur = dur, .del = del, .func = [&glow] { cancelTrans(glow, rotTransIndex); }});
}

}  // namespace

CharGlow::CharGlow(Spawn spawn)
    : Group(spawn), glow1(add<Image>(charactersDir + "glow1.png")), glow2(add<Image>(charactersDir + "glow2.png")) {
  glow1.setBlend(kBlendAdd);
  glow2.setBlend(kBlendAdd);
  rest();
}

void CharGlow::rest() {
  for (DisplayObject* glow : {&glow1, &glow2}) {
    // Cancelled first, or a running transition could overwrite the values set below.
    cancelAllTrans(glow);
    glow->setAlpha(0);
    glow->setScale(kRestScale);
    glow->setRotation(0);
  }
}

// `glow1` is fully opaque at 300 ms and `glow2` at 600 ms, when `onSwollen` runs. The fade lasts
// from 1000 to 1600 ms.
void CharGlow::burst(Callback onSwollen) {
  rest();
  gradualAlpha({.obj = glow1, .v1 = 1, .dur = kBurstTime / 2});
  gradualAlpha({.obj = glow2, .v1 = 1, .dur = kBurstTime, .func = std::move(onSwollen)});
  for (DisplayObject* glow : {&glow1, &glow2}) {
    scaleObj({.obj = glow, .sc = 1, .dur = kBurstTime, .func = [glow] { fadeAway(*glow, kBurstTime, kBurstLinger); }});
  }
  turn(glow2, 3);
}

void CharGlow::startPulse() {
  rest();
  pulseEnded_ = false;
  gradualAlpha({.obj = glow1, .v1 = 1, .dur = kPulseSwellTime / 2});
  gradualAlpha({.obj = glow2, .v1 = 1, .dur = kPulseSwellTime});
  // Only this transition calls `pulse`, so a single loop starts. An `endPulse` during the swell
  // stays noted in the flag until that loop reads it.
  scaleObj({.obj = glow1, .sc = 1, .dur = kPulseSwellTime, .func = [this] { pulse(); }});
  scaleObj({.obj = glow2, .sc = 1, .dur = kPulseSwellTime});
  turn(glow2, 8);
}

// Only `glow1` swings in size; `glow2` keeps its full size until both fade together.
void CharGlow::pulse() {
  scaleLoop({.obj = glow1,
             .v1 = 1,
             .v2 = 0.8f,
             .dur = kPulseSwingTime,
             .loopFunc = [this] { return pulseEnded_ ? Loop::exitLoop : Loop::goOn; },
             .func =
                 [this] {
                   fadeAway(glow1, kPulseFadeTime);
                   fadeAway(glow2, kPulseFadeTime);
                 }});
}

}  // namespace wz
