#pragma once

#include <functional>
#include <string_view>

#include "elements/animalGaze.h"
#include "runtime/display/sprite.h"

namespace wz {

// All that is seen of a ghost: a body, a face on it, and irises that show only with the neutral face. The body's
// sequences other than "simple_no_face" bring their own face.
class GhostFigure : public Group {
 public:
  // The ghost is its parent; `isCalm` tells whether its eyes may return to rest after a look.
  GhostFigure(Spawn spawn, const Block& ghost, std::function<bool()> isCalm);

  Sprite& bodySprite() const { return body_; }
  Sprite& face() const { return face_; }
  AnimalGaze& gaze() { return gaze_; }
  bool showsEyes() const { return eyes_.isVisible(); }

  // The two loops, "simple_no_face" and "dizzy", play on when asked for again.
  void setBodySequence(std::string_view sequence);
  void setFaceSequence(std::string_view sequence);
  // Pauses it too, so that its sequence never ends.
  void hideFace();
  void blink();

 private:
  Sprite& body_;
  Sprite& face_;
  Group& eyes_;
  AnimalGaze gaze_;
  Group& lids_;
};

}  // namespace wz
