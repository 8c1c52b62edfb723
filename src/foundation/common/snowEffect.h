#pragma once

#include <vector>

#include "runtime/display/group.h"

namespace wz {

class Emitter;

// Snow and flakes falling from the screen's top edge, from the moment it is made.
class SnowEffect : public Group {
 public:
  // `slant` turns each emitter, in degrees.
  explicit SnowEffect(Spawn spawn, float slant = 0);

  void start();
  void stop();

 private:
  std::vector<Emitter*> emitters_;
};

}  // namespace wz
