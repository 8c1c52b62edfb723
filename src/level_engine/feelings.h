#pragma once

#include <optional>

#include "level_engine/blockName.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/displayObject.h"

// What anybody may ask of a character's face. It lies here because the elements ask and the characters answer.
namespace wz {

// The named expressions: `be(Feeling::careful)`.
enum class Feeling {
  simple,
  simpleLine,
  simpleSmallEyes,
  simpleAngryEyes,
  simpleExamine,
  careful,
  dufus,
  dufus2,
  outOfPortal,
  happy,
  happySimple,
  superHappy,
  cry,
  underwater,
  dizzy,
  silly,
  daa,
  daaLargerEyes,
  daaMouthFar,
  daaLine,
  specialTeeth,
  unhappy,
  sad,
  angry,
  scared,
  afraid,
  afraidEyes,
  crafty,
  sleepy,
  surprised,
  effort,
  relieved,
  embarrassed,
  tasty,
  confident,
  trapped,
};

// A mood is turned into an expression by dice, so that the same event seldom looks the same twice.
enum class Mood {
  positive,
  negative,
  negativeSurprise,
  neutral,
  randomScare,
  randomTouch,  // the player has touched `obj`
};

enum class SurpriseType { normal, mouthWide, mouthSmile };

enum class Gaze { left, right, top, bot, neutral };

// One coordinate of a point to look at: content units from the eyes (right and down), or a word.
struct GazeOffset {
  constexpr GazeOffset(float fromEyes) : units(fromEyes) {}
  constexpr GazeOffset(Gaze direction) : word(direction) {}

  float units = 0;
  std::optional<Gaze> word{};
};

// Whether the gaze returns to rest afterwards; `soft` only when no expression is running by then.
enum class GazeReset { none, soft, hard };

struct GazeRequest {
  // With neither an object nor a point, the character looks ahead.
  Ref<DisplayObject> obj{};
  std::optional<GazeOffset> objX{};
  std::optional<GazeOffset> objY{};
  bool globalPos = false;                 // the point is in content coordinates
  Bounds objRange{-500, -500, 500, 500};  // the offsets that map onto the irises' travel

  bool withTrans = false;  // otherwise at once
  Ms dur = 100ms;
  Ms delay = 0ms;
  Callback start{};
  Callback func{};

  GazeReset reset = GazeReset::none;
  std::optional<Ms> resetDelay{};  // absent: drawn at random
  bool reseting = false;           // this is the look back itself
  bool ignoreHead = false;
  bool headOnIdle = false;  // no head turn while the body is turning
  bool onIdle = false;      // dropped while the irises are still moving
  bool force = false;       // even when the character is tilted
};

struct FeelingOptions {
  // What to look at meanwhile: an object, or both coordinates of a point.
  Ref<DisplayObject> obj{};
  std::optional<GazeOffset> objX{};
  std::optional<GazeOffset> objY{};

  bool keepIris = false;  // counts only without a look target
  bool keepBody = false;
  bool mouthInstant = false;
  bool mute = false;
  std::optional<bool> jump{};  // absent: as the expression sees fit
  bool ignorePhysics = false;
  bool ignoreObjectAbove = false;
  bool fromTouchSelf = false;
  std::optional<BlockName> touchObjectName{};

  // Read by single expressions.
  std::optional<SurpriseType> type{};
  bool allSurpriseTypes = false;
  std::optional<bool> loopHead{};  // absent: one time in two
  bool bounce = false;
  bool keepEyes = false;
  bool smallMouth = false;
  bool bodyStill = false;
  Ms delay = 0ms;

  // Read by the moods.
  bool veryPositive = false;
  bool excludeSilly = false;
  bool veryScared = false;
  bool priorityOnNeutral = false;
  bool excludeDefault = false;
  bool excludeLineIfMissing = false;
  bool much = false;
  bool moreLaughs = false;

  Callback func{};  // when the expression ends
};

}  // namespace wz
