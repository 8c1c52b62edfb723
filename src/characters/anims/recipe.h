#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "characters/anims/voice.h"
#include "characters/parts/charEye.h"
#include "characters/parts/charMouth.h"
#include "level_engine/feelings.h"

namespace wz {

class Expression;

struct Eyes {
  Eyes(const EyeShape& both) : left(both), right(both) {}
  Eyes(const EyeShape& leftEye, const EyeShape& rightEye) : left(leftEye), right(rightEye) {}

  EyeShape left, right;
};

// What an expression does about the look target of its options.
enum class Look {
  stay,     // looks, and goes on looking
  andBack,  // looks, and back to rest once the expression is over
  objStay,  // the same two, for an object but not for a point
  objAndBack,
  never,
};

// When it pushes the character into the air: unless `jump` says no, or only when it says yes.
enum class Hop { never, unlessRefused, ifAsked };

// What one playing of an expression shows and says.
struct Face {
  std::optional<Eyes> eyes;  // absent: they stay as they are
  MouthPose mouth;
  Voice voice;
  float hopForce = 13;  // newtons
};

// An expression, as data. `Expression::start` plays it: voice, body reset, eyes, mouth, look and hop, and then the
// motion, which sees to the end.
struct ExpressionRecipe {
  Feeling feeling;
  std::string_view name;

  // One of each is drawn, at equal odds.
  std::vector<Eyes> eyes{EyeShape{}};
  std::vector<MouthPose> mouths{MouthPose{}};
  Voice voice{};

  Look look = Look::stay;
  Hop hop = Hop::never;
  bool cheerful = false;  // a trapped character only looks at the target

  // May refuse the expression (false), or change its options before anything happens.
  bool (*prepare)(Expression&) = nullptr;
  // Changes what was drawn, to suit the options.
  void (*vary)(Expression&, Face&) = nullptr;
  // Without one, the face is held for half a second.
  void (*motion)(const Expression&) = nullptr;
};

const ExpressionRecipe& recipeFor(Feeling feeling);

}  // namespace wz
