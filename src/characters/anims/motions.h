#pragma once

#include "characters/anims/recipe.h"

// What some expressions do beyond showing their face, for the rows of recipes.cpp. Every motion ends its expression.
namespace wz::motions {

// Faces that come up in more than one place.
inline constexpr EyeShape kTallEye{.white = EyeWhite::tall, .minY = 15, .maxY = 15};
inline constexpr EyeShape kWideEye{.whiteScale = {1.15f, 1.1f}, .moveX = 14};
inline constexpr EyeShape kKnowingEye{.minY = 7, .lid = EyeLid{.scaleY = 0.65f}};
inline constexpr EyeShape kShutEye{.white = EyeWhite::cry, .eyeY = -15};

// bodyMotions.cpp
void bounce(const Expression& expression);
void rejoice(const Expression& expression);
void gasp(const Expression& expression);
void sigh(const Expression& expression);
void tremble(const Expression& expression);
void shiver(const Expression& expression);
void fume(const Expression& expression);
void strain(const Expression& expression);
void stare(const Expression& expression);

// tongueMotions.cpp
void ponder(const Expression& expression);
void lick(const Expression& expression);
void clown(const Expression& expression);

// eyeMotions.cpp
bool brinkOfTears(Expression& expression);
void sob(const Expression& expression);
void reel(const Expression& expression);
bool holdBreath(Expression& expression);
void puff(const Expression& expression);

// lookArounds.cpp
void despair(const Expression& expression);
bool lookAbout(Expression& expression);

}  // namespace wz::motions
