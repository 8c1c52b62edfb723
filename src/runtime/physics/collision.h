#pragma once

#include <functional>

namespace wz {

class DisplayObject;

enum class CollisionPhase { began, ended };

// Sent after the step, to both objects, for each pair of parts that touch or separate: one meeting of two bodies
// can give several events. Sensors report too. A listener may change the world in any way.
struct CollisionEvent {
  DisplayObject& target;
  DisplayObject& other;
  CollisionPhase phase = CollisionPhase::began;
  int targetPart = 0;  // indices into BodyDef::parts
  int otherPart = 0;
};

using CollisionListener = std::function<void(const CollisionEvent&)>;

// An object has one listener, which does not depend on its body: it may come first, and it outlives a rebuild.
void setCollisionListener(DisplayObject& object, CollisionListener listener);
void clearCollisionListener(DisplayObject& object);

}  // namespace wz
