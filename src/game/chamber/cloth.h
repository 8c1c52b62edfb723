#pragma once

#include <array>

#include "foundation/sprites.h"
#include "runtime/display/group.h"

namespace wz {

inline constexpr SheetDescription chamber_cloth{"chamber_cloth", "castles/chamber/cloth_empty.png"};

// A scroll on a wooden bar, rolled up at first. As it unrolls, a mask uncovers what is painted on it.
class Cloth : public Group {
 public:
  // Where the mask stands at each step of the roll, in the content's coordinates.
  using MaskSteps = std::array<float, 13>;

  struct Def {
    Vec2 position;
    float scale = 1;
    Vec2 contentPosition;
    float contentScale = 1;
    float maskX = 0;
    MaskSteps maskSteps{};
  };

  Cloth(Spawn spawn, const Def& def);

  // For what it is to show.
  Group& content() const { return content_; }

  void rollDown(Ms delay, Callback onRolledDown = {});
  bool isRolledDown() const { return rolledDown_; }

 private:
  void startRolling();

  MaskSteps maskSteps_;
  Group& moving_;
  Sprite& sprite_;
  Group& content_;
  bool rolledDown_ = false;
};

}  // namespace wz
