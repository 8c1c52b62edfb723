#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "level_engine/movableBlock.h"

namespace wz {

// The attention of a crocodile or a ghost: the pieces that it keeps an eye on, and where its two irises point.
class AnimalGaze {
 public:
  // An offset of this many content units from the eyes turns the irises as far as they go.
  static constexpr float kRange = 400;

  // The irises share a parent and stand at their rest points. All of it outlives the gaze.
  struct Def {
    const Block& animal;
    DisplayObject& irisL;
    DisplayObject& irisR;
    Bounds travel;  // of an iris about its rest point
    Vec2 restOffset{};
    std::function<bool()> mayLookBack;
  };

  struct Look {
    bool withTrans = true;
    bool onIdle = false;             // dropped while the irises are still on their way somewhere
    bool reset = false;              // look back to rest afterwards
    std::optional<Ms> resetDelay{};  // absent: drawn at random
  };

  explicit AnimalGaze(Def def);

  // ---- What it watches

  // False when it does so already.
  bool watch(MovableBlock& obj);
  void unwatch(const MovableBlock& obj);
  bool isWatching(const MovableBlock* obj) const;
  const std::vector<Ref<MovableBlock>>& lookObjects() const { return lookObjects_; }

  // ---- Where it looks

  void lookAt(Vec2 offset, const Look& look);
  void lookAt(const DisplayObject& obj, const Look& look);
  // An idle look at that object, or without one at some point inside the level.
  void glance(const DisplayObject* obj = nullptr);

  // The piece that the player has touched is followed until it has lain still for a while.
  void follow(MovableBlock& obj) { objToFollow_ = obj; }
  bool isFollowing() const { return static_cast<bool>(objToFollow_); }
  // Once a tick.
  void followStep();

  // Forgets all pieces and looks ahead.
  void reset();

 private:
  void unfollowObj();
  void moveIrises(Vec2 offset, const Look& look, Ms delay);
  void lookBack(std::optional<Ms> delay);
  float convergence(Vec2 shift) const;
  Vec2 randomOffset() const;

  Def def_;
  Vec2 neutralL_;
  Vec2 neutralR_;
  std::vector<Ref<MovableBlock>> lookObjects_;
  Ref<MovableBlock> objToFollow_;
  int unfollowTime_ = 0;       // checks that have found it still
  bool animReseting_ = false;  // the irises' motion is a look back to rest, which anything may interrupt
};

}  // namespace wz
