#pragma once

#include <optional>

#include "foundation/common/transitionSlots.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

// How long eyes and mouth take to reach a new face.
inline constexpr Ms kFaceChangeTime = 80ms;

enum class EyeWhite { circle, tall, cry, dizzy };

// The lid is a window on the eye. Lowered, it hides the top of the eye; raised, the bottom.
struct EyeLid {
  float y = 0;
  float rot = 0;  // positive is a frown: the lid slopes down towards the nose
  float scaleY = 1;
};

// One eye's look. Sideways values are mirrored for the other eye, so one shape serves both.
struct EyeShape {
  EyeWhite white = EyeWhite::circle;
  Vec2 whiteScale{1, 1};
  float eyeX = 41;  // from the middle of the face
  float eyeY = -22;
  float moveX = 11;  // how far the iris may go to either side of its rest...
  float minY = 11;   // ...above it...
  float maxY = 11;   // ...and below it
  float neutralY = 0;
  std::optional<EyeLid> lid{};
};

// A white with an iris on it. The motions of the white and of its spiral are held in the eye's own slots, so that a
// new shape stops them all.
class CharEye : public Group {
 public:
  enum class Which { left, right };

  static constexpr TransIndex kWhiteScaleSlot = ownTransIndex(1);
  static constexpr TransIndex kSpiralSlot = ownTransIndex(2);

  CharEye(Spawn spawn, Which which);

  // With `keepIris` an iris that lies within its new reach is left to its own motion. `func` is called on arrival.
  void setEyeShape(const EyeShape& shape, bool keepIris = false, Callback func = {});

  DisplayObject& variant(EyeWhite kind) const { return white.child(static_cast<int>(kind)); }
  // Where the iris may go, and where it rests.
  const Bounds& irisReach() const { return irisReach_; }
  Vec2 irisRest() const { return irisRest_; }

  const float outward;  // -1 for the left eye, 1 for the right
  Group& white;
  DisplayObject& iris;

 private:
  void showWhite(EyeWhite kind);
  void setLid(const std::optional<EyeLid>& lid);

  Bounds irisReach_;
  Vec2 irisRest_;
};

}  // namespace wz
