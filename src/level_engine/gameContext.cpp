/*
 * Builds what one play of a chapter needs and removes its display groups at the end. The
 * constructor makes the services while no level is loaded yet, and `createLevels` then carries the
 * loaded chain through drawing, checking and building. `chamber_` stays null until the last step
 * of that call.
 */
#include "level_engine/gameContext.h"

#include <algorithm>
#include <utility>

#include "castles/castleSheets.h"
#include "foundation/common.h"
#include "level_engine/activeLevel.h"
#include "level_engine/blocks.h"
#include "level_engine/chainLayout.h"
#include "level_engine/elementModule.h"
#include "level_engine/levelCharacter.h"
#include "levels/levels.h"
#include "levels/sweetsBugsDraw.h"
#include "profiles/userProfiles.h"

namespace wz {

GameContext::GameContext(const GameSetup& setup)
    : setup_(setup),
      runtime_(setup.common.runtime),
      diffMode_(profile().gameDifficulty()),
      chapterGr_(setup.chapterGr),
      backDragons_(setup.backDragons),
      commonLevel_(*this, setup.chapter, setup.startLevel, setup.trapped),
      sheets_(std::make_unique<CastleSheets>(runtime_, setup.chapter)),
      activeLevel_(std::make_unique<ActiveLevel>(*this)) {
  // The hook receives this context while `gearTrains_` is still null, so it must not call
  // `gearTrains()`. Without a hook the base class stands in.
  const auto createGearTrains = setup.elements.createGearTrains;
  gearTrains_ = createGearTrains ? createGearTrains(*this) : std::make_unique<GearTrains>();
}

GameContext::~GameContext() {
  if (backDragons_) backDragons_->remove();
  if (chapterGr_) chapterGr_->remove();
}

Profile& GameContext::profile() const { return profiles().active(); }

void GameContext::createLevels() {
  const Settings& settings = common().settings;
  const int chapter = commonLevel_.activeChapterNum;
  ChapterTable chain = levels().loadChapter(
      diffMode_,
      {.chapter = chapter, .startLevel = setup_.startLevel, .platform = settings.getStoreAndPlatform().platform});
  drawSweetsAndBugs({profile(), chain, chapter, chapterGr().progressAllowsGifts}, settings, runtime_.random(),
                    runtime_.log());

  // The draw above works on `chain`, so it has to come before this move; `chain.dragons` stays
  // behind for `buildLevels`.
  commonLevel_.levels = std::move(chain.levels);
  validateLevelDataOnCreation(commonLevel_.levels, common().screen.diagonal, runtime_.log());
  buildLevels(*this, chain.dragons);
  chamber_ = &scene().createChamber(levelGr(commonLevel_.numLevels()));
}

}  // namespace wz
