/*
 * Lays one sky per difficulty over the visible screen plus the bleed and shows one at a time, so a
 * switch just changes visibility and loads nothing.
 */
#include "navigation/navLevels/levelsBackground.h"

#include <string>

#include "foundation/common/assetFolders.h"
#include "foundation/common/sceneArt.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"

namespace wz {

LevelsBackground::LevelsBackground(Spawn spawn, Difficulty difficulty, float bleed) : Group(spawn) {
  const Bounds area = runtime().screen().visible.grownBy(bleed);
  for (const Difficulty each : kDifficulties) {
    skies_[each] = &add<Image>((navImgDir + "navLevels/back_").append(toString(each)) + ".jpg", area.size());
    skies_[each]->setPosition(area.centre());
  }
  // Added once, after the skies, and left alone by switchTo, so both difficulties share the same
  // stars.
  createStarsGr(*this);
  switchTo(difficulty);
}

void LevelsBackground::switchTo(Difficulty difficulty) {
  for (const Difficulty each : kDifficulties) skies_[each]->setVisible(each == difficulty);
}

}  // namespace wz
