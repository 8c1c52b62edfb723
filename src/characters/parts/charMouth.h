#pragma once

#include <optional>

#include "bodyParts/catalogue.h"
#include "foundation/common/transitionSlots.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

struct MouthPose {
  MouthShape shape = MouthShape::round;
  std::optional<MouthShape> openShape{};  // in place of `shape` for a mouth whose round shape is a closed one
  float x = 0;
  float y = 50;
  Vec2 scale{1, 1};
  float rot = 0;
};

// All the shapes of one mouth, of which one shows, and a tongue. The tongue's motions and the end of the running
// expression are held in the mouth's own slots, so that a new shape stops them all.
class CharMouth : public Group {
 public:
  static constexpr TransIndex kTongueRotSlot = ownTransIndex(1);
  static constexpr TransIndex kTongueScXSlot = ownTransIndex(2);
  static constexpr TransIndex kTongueScYSlot = ownTransIndex(3);
  static constexpr TransIndex kTongueMoveSlot = ownTransIndex(4);

  CharMouth(Spawn spawn, const BodyPartEntry& mouth);

  // Another mouth replaces the shapes, and ends the group's drag and its listening.
  void wear(const BodyPartEntry& mouth);
  const BodyPartEntry& entry() const { return *entry_; }
  bool fromProps() const { return entry_->propSub.has_value(); }
  bool missesLine() const { return fromProps() && entry_->traits.misses(MouthShape::line); }

  // Within the limits of the mouth's lips. It hides the tongue.
  void setMouthShape(const MouthPose& pose, bool instant = false);
  DisplayObject& shape(MouthShape which) const { return child(static_cast<int>(which)); }

  DisplayObject& tongue() const { return child(static_cast<int>(kMouthShapes.size())); }
  // Folds it away after the delay.
  void hideTongue(Ms delay);

 private:
  void build();

  const BodyPartEntry* entry_;
};

}  // namespace wz
