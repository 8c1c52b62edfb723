#pragma once

#include "characters/anims/characterAnims.h"
#include "characters/anims/recipe.h"
#include "characters/parts/charParts.h"

namespace wz {

// How long most faces are held.
inline constexpr Ms kHoldTime = 500ms;

// One playing of a recipe. Its later steps are callbacks in the slots of the character's parts, each with a copy of
// it; a newer expression drops them by taking those slots.
class Expression {
 public:
  Expression(CharacterAnims& characterAnims, Feeling feeling, FeelingOptions feelingOptions);

  // The whole recipe...
  void start();
  // ...or its second half, for a `prepare` that has put the face off until later.
  void showFace();

  CharacterAnims& anims;
  CharParts& bp;
  Random& random;
  FeelingOptions options;
  std::string soundPlayed;

  // ---- For the motions

  // `func` is called when the eyes have arrived.
  void setEyes(const Eyes& eyes, bool keepIris = false, const Callback& func = {}) const;
  std::string say(const Voice& voice) const;
  // Whether the options name something that this recipe would look at.
  bool hasLookTarget() const;
  void lookAtTarget() const;
  void lookAhead() const;

  // The next step, which any new mouth shape cancels.
  void after(Ms delay, Callback step) const;
  // Clears `animating`, and calls the options' `func`.
  void end() const;
  void endAfter(Ms delay) const;
  void endLookingAhead() const;
  // Another expression takes over, with the duty to call `func`.
  void handOn(Feeling next, bool mute = false) const;

 private:
  GazeRequest targetGaze() const;
  void onlyLook() const;

  const ExpressionRecipe& recipe_;
};

}  // namespace wz
