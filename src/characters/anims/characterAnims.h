#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "level_engine/feelings.h"

namespace wz {

class CharParts;
class LevelCharacter;
class Random;
struct TrappedFlag;

// Every expression, related ones together.
std::vector<Feeling> allFeelings();
// "superHappy"
std::string_view toString(Feeling feeling);

// A glance between expressions, at an offset from the eyes. It gives way to whatever the eyes and head are doing.
GazeRequest idleGlanceAt(Vec2 offset, Random& random);

// A character's face: its expressions, its moods and its gaze. An expression started while another runs takes over,
// and the earlier one's `func` is never called.
class CharacterAnims {
 public:
  // Draws a neutral face and shows it. `avatar` is the level character that owns `parts`, and null in a menu, where
  // `trapped` may say how the last game ended.
  CharacterAnims(CharParts& parts, LevelCharacter* avatar, const TrappedFlag* trapped = nullptr);
  CharacterAnims(const CharacterAnims&) = delete;
  CharacterAnims& operator=(const CharacterAnims&) = delete;

  CharParts& bp;
  std::optional<Feeling> feeling;  // of the last expression started, ended or not
  bool animating = false;          // idle steps and touch reactions hold back meanwhile

  // ---- Expressions (recipes.cpp lists them)

  void be(Feeling wanted, const FeelingOptions& options = {});
  void beNeutral(const FeelingOptions& options = {}) { be(myNeutralFeel_, options); }
  Feeling myNeutralFeel() const { return myNeutralFeel_; }
  // Drawn at random when absent.
  void setNeutralFeeling(std::optional<Feeling> kind = {});
  void closeEyes();
  // Upright, and back at its own height.
  void resetBody();
  // Stops the running expression where it stands.
  void cancelAnimTrans();

  // ---- Moods (moods.cpp)

  void beInMood(Mood mood, const FeelingOptions& options = {});
  void bounceAnim(DisplayObject& jelly);

  // ---- The gaze (gaze.cpp)

  // A menu character refuses it.
  void followObj(const GazeRequest& request);
  // The same for any character.
  void glance(const GazeRequest& request);

  // ---- Its situation. A menu character is trapped when the last game ended so, never in play, and cannot hop.

  bool badPersFeeling() const;
  // A game is running, outside its resets and its final chamber.
  bool isInPlay() const;
  // Not while it is held, nor under something loose.
  bool canJump(const FeelingOptions& options) const;
  // One push upward, when it can jump.
  void hop(float force, const FeelingOptions& options);

  // The character itself, which owns the sounds.
  DisplayObject& charObj() const;
  Random& random() const;

 private:
  bool acceptsGaze(const GazeRequest& request) const;

  LevelCharacter* avatar_;
  const TrappedFlag* trapped_;
  Feeling myNeutralFeel_ = Feeling::simple;
  bool animReseting_ = false;  // the irises are on their way back to rest
};

}  // namespace wz
