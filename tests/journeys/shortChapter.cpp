/*
 * Runs a game on a short chain of six small levels followed by the chamber, with helpers that roll
 * the character along and wait for a state. The chain is put into the definition before the base
 * Session is built from it.
 */
#include "journeys/shortChapter.h"

#include <stdexcept>
#include <utility>

namespace wz {
namespace {

// Each level is a heading and seven rows of nine cells, with a blank line between levels.
constexpr const char* kChain = R"(
1 runner
.........
.......T.
.......##
.......w#
.@.....E.
####__D##
####...##

2 runner right
.........
T.......T
#########
.........
@........
#########
#########

3 puzzle right
.........
..T...T..
#########
.........
@...K...G
#########
#########

4 runner right
#####.###
#####.###
#####.###
......###
@.....###
#####^###
#########
legend ^ lift:7

5 runner top
.........
.........
#########
####.....
####..@..
#####.###
#####.###

6 puzzle right 2
.........
#########
.........
##.......
..@...K.G
#.#######
#########
)";

// Ends rollUntil() when the character is stuck.
constexpr int kMostDrags = 60;

SessionDef withShortChain(SessionDef def, const std::string& chamberLines) {
  def.game = def.game.value_or(GameStart{});
  // A chain that the caller brings is kept, and chamberLines then goes unused.
  if (!def.game->chain) def.game->chain = kChain + std::string(kWayToTheChamber) + chamberLines;
  return def;
}

}  // namespace

ShortChapter::ShortChapter(SessionDef def, const std::string& chamberLines)
    : Session(withShortChain(std::move(def), chamberLines)) {
  hand().wait(1000ms);
}

GameContext& ShortChapter::context() {
  if (!game()) throw std::logic_error("no game is on screen");
  return game()->game();
}

Profile ShortChapter::savedProfile() {
  // A second set of profiles reads the files, so the answer is what was saved and not what the
  // running game holds.
  UserProfiles profiles(runtime().files(),
                        {app().common().settings, app().levels(), runtime().random(), runtime().log()});
  profiles.loadProfiles();
  return profiles.active();
}

Bounds ShortChapter::onScreen(int levelNum) {
  const Vec2 size = Vec2{kMaxColumns, kMaxRows} * kCellSize;
  return Bounds::around(level().table(levelNum).startPoint + camera() + size / 2, size);
}

void ShortChapter::dragBy(float cells) {
  const Vec2 from = character().localToContent();
  const Vec2 to = from + Vec2{cells * kCellSize, 0};
  hand().press(from);
  hand().slide(from, to, 500ms);
  hand().wait(300ms);
  hand().lift(to);
}

// Asks before each drag, so nothing moves when it has already arrived. At 1.5 cells a drag, 60
// drags cover at most 90 cells.
bool ShortChapter::rollUntil(const std::function<bool()>& arrived, float direction) {
  for (int drags = 0; drags < kMostDrags && !arrived(); ++drags) {
    dragBy(1.5f * direction);
    hand().waitUntil(arrived, 400ms);
  }
  return arrived();
}

bool ShortChapter::rollToLevel(int levelNum) {
  // A later level counts too, as one drag may carry past the border.
  return rollUntil([&] { return level().activeLevelNum >= levelNum; });
}

bool ShortChapter::waitForStatus(GameStatus status) {
  return hand().waitUntil([&] { return level().gameStatus == status; }, 60'000ms);
}

}  // namespace wz
