#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/gameScene.h"
#include "level_engine/levelCharacter.h"
#include "playtest/session.h"

namespace wz {

// How the short chapter ends, and any chain may: a corridor to the right, and the chamber below it.
inline constexpr std::string_view kWayToTheChamber = R"(
runner right
.........
T.......T
#########
........#
@.......#
######.##
######.##

runner bottom
######@##
#.......#
#.......#
#.......#
#.......#
E.......E
#########
indoors
)";

// The levels of the short chapter, which has one of everything that the game scene deals with.
enum ShortChapterLevel { kEntrance = 1, kCorridor, kKeyPuzzle, kLiftShaft, kGallery, kPitPuzzle, kDrop, kChamber };

// The whole game, playing the short chapter in place of the one that `def.game` names.
class ShortChapter : public Session {
 public:
  // `chamberLines` are added to the last level's text.
  explicit ShortChapter(SessionDef def = {}, const std::string& chamberLines = {});

  // Throws once the game has been left.
  GameContext& context();
  CommonLevel& level() { return context().commonLevel(); }
  LevelCharacter& character() { return context().charGr(); }
  Profile& profile() { return app().profiles().active(); }
  // As a new run would find it, were this one to be killed now.
  Profile savedProfile();
  Vec2 camera() { return context().chapterGr().position(); }
  // A level's nine columns and seven rows, in content coordinates.
  Bounds onScreen(int levelNum);

  // One drag of the character, to the right when positive.
  void dragBy(float cells);
  // Drags it along, as a child would, for as long as it takes. False when it never gets there.
  bool rollUntil(const std::function<bool()>& arrived, float direction = 1);
  bool rollToLevel(int levelNum);
  bool waitForStatus(GameStatus status);
};

}  // namespace wz
