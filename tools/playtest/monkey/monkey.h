#pragma once

#include "playtest/session.h"

namespace wz {

// Does anything that fingers and keys can do to a session, with a taste for what can be touched.
class Monkey {
 public:
  Monkey(Session& session, std::uint64_t seed) : session_(session), hand_(session.hand()), random_(seed) {}

  // One gesture, key or wait. A second finger may stay down between two.
  void act();
  void liftFingers();

 private:
  Vec2 anywhere();
  // On something that listens, when there is any.
  Vec2 target();
  void dragPiece();
  void moveSecondFinger();
  void tapTwice(Vec2 position);
  void playProperly();
  Ms upTo(Ms longest) { return Ms(random_.range(0, static_cast<int>(longest.count()))); }

  Session& session_;
  Hand& hand_;
  Random random_;
  std::optional<Vec2> secondFinger_;
};

// The middle of each thing on the screen that listens for touches or taps.
std::vector<Vec2> touchTargets(Runtime& runtime);

}  // namespace wz
