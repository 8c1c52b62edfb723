#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "foundation/difficulty.h"
#include "level_engine/commonLevel.h"
#include "level_engine/gameHooks.h"
#include "level_engine/levelGroup.h"

namespace wz {

class ActiveLevel;
class CastleSheets;
class Common;
class LevelCharacter;
class Levels;
class Profile;
class UserProfiles;
struct ElementTable;

// All of it outlives the game.
struct GameSetup {
  Common& common;
  UserProfiles& profiles;
  const Levels& levels;
  const ElementTable& elements;
  SceneHooks& scene;
  ChapterGroup& chapterGr;  // still empty
  Group& backDragons;       // lies behind the chapter group and scrolls with it
  TrappedFlag& trapped;
  int chapter = 1;
  int startLevel = 1;  // the levels before it are not built
};

// One play of one chapter, through which every block reaches all that it needs. The game scene owns it, and builds a
// game like this:
//
//   1. makes the context, then sets `progressAllowsGifts` and `dragonAllowed` of the chapter group;
//   2. `createLevels()`;
//   3. makes the level character and frames the start level with its camera;
//   4. `activeLevel().start()`, and from then on `activeLevel().checkFrame()` every tick.
//
// Destroying it removes the chapter group and the back dragons, so that no block outlives it.
class GameContext {
 public:
  explicit GameContext(const GameSetup& setup);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;
  ~GameContext();

  // Loads the chain, draws its sweets and bugs where the player has none yet, and builds every level.
  void createLevels();

  // ---- Outside the game

  Runtime& runtime() const { return runtime_; }
  Common& common() const { return setup_.common; }
  UserProfiles& profiles() const { return setup_.profiles; }
  Profile& profile() const;
  const Levels& levels() const { return setup_.levels; }
  const ElementTable& elements() const { return setup_.elements; }
  SceneHooks& scene() const { return setup_.scene; }
  Difficulty diffMode() const { return diffMode_; }

  // ---- Inside it

  CommonLevel& commonLevel() { return commonLevel_; }
  const CommonLevel& commonLevel() const { return commonLevel_; }
  ActiveLevel& activeLevel() const { return *activeLevel_; }
  const CastleSheets& sheets() const { return *sheets_; }
  ChapterGroup& chapterGr() const { return *chapterGr_; }
  LevelGroup& levelGr(int levelNum) const { return chapterGr_->levelGr(levelNum); }
  Group& backDragons() const { return *backDragons_; }
  GearTrains& gearTrains() const { return *gearTrains_; }

  // Neither exists while the levels are being built.
  LevelCharacter& charGr() const { return *charGr_; }
  ChamberHooks& chamber() const { return *chamber_; }

  // What the blocks of one kind share for the length of this game; made on first use.
  template <class T>
  T& moduleState() {
    std::shared_ptr<void>& state = moduleStates_[typeid(T)];
    if (!state) state = std::make_shared<T>();
    return *static_cast<T*>(state.get());
  }

 private:
  friend class LevelCharacter;

  GameSetup setup_;
  Runtime& runtime_;
  Difficulty diffMode_;
  Ref<ChapterGroup> chapterGr_;
  Ref<Group> backDragons_;
  Ref<LevelCharacter> charGr_;
  ChamberHooks* chamber_ = nullptr;
  CommonLevel commonLevel_;
  std::unique_ptr<CastleSheets> sheets_;
  std::unique_ptr<ActiveLevel> activeLevel_;
  std::unique_ptr<GearTrains> gearTrains_;
  std::map<std::type_index, std::shared_ptr<void>> moduleStates_;
};

}  // namespace wz
