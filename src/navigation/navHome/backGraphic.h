#pragma once

#include <array>

#include "runtime/display/group.h"

namespace wz {

class Common;
class Flag;
class Sprite;

// The home screen's castle, with its flag and the two Wuzzlets who look about. It stands on the screen's bottom edge.
class BackGraphic : public Group {
 public:
  BackGraphic(Spawn spawn, const Common& common);

  // The flag and the eyes come to rest; the winter ornaments swing on.
  void stopAnims();

 private:
  Sprite& createWuzzletsEyes(Vec2 position);

  std::array<Sprite*, 2> eyes_{};
  Flag* flag_ = nullptr;
};

}  // namespace wz
