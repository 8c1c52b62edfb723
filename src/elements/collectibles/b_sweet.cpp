/*
 * Adds to a sweet what playing a level needs: a body and idle motion once its level is current,
 * and a saved win when it is taken. The base class then plays the effects.
 */
#include "elements/collectibles/b_sweet.h"

#include "foundation/common/collisionFilters.h"
#include "foundation/common/phBody.h"
#include "level_engine/gameContext.h"
#include "profiles/userProfiles.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

constexpr float kDensity = 1.1f;

}  // namespace

Sweet::Sweet(Spawn spawn, const CreateBlockArgs& args) : SweetGift(spawn, args) {
  isDynamic = true;
  forSun = ForSun::transparent;
}

void Sweet::goneOnCurrentMatrix() {
  // Without gravity the sweet stays afloat in its cell.
  addPhBody({.obj = *this, .filter = filterWithCharacter, .density = kDensity}).setGravityScale(0);
  sweetStartIdle();
}

void Sweet::take() {
  // The base take sets this flag, so a repeated call can't count the sweet twice.
  if (inactive) return;
  commonLevel().moveBlockToMatrixInactive(*this);
  game().profile().winSweetBug(CollectibleKind::sweets, commonLevel().activeChapterNum, cell, sweetType());
  if (!game().chapterGr().dragonAllowed) game().scene().setAllowDragon();
  game().profiles().saveProfiles({.activeOnly = true, .skipCheck = true});
  SweetGift::take();
}

}  // namespace wz
