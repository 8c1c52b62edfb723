#pragma once

#include "foundation/common/movingBack.h"
#include "runtime/display/image.h"

// Backdrops and overlays that cover the whole screen. Each is made on top of `parent`.

namespace wz {

class Settings;

// The first castle's sky, which is also that of the menus.
Image& createBackground(Group& parent, bool flipY = false);
// Only its lower part, for screens where the moon would shine through words or paper.
Image& createMoonlessBackground(Group& parent, bool flipY = false);
MovingBack& createStarsGr(Group& parent);

// The grain of paper, and a castle's light, both laid over everything.
Group& createFrontTexture(Group& parent, const Settings& settings);
Image& createFrontGradient(Group& parent, const Settings& settings, int chapter);

}  // namespace wz
