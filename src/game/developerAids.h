#pragma once

#include <string>

// What a test build adds to a game.

namespace wz {

class GameContext;
class Group;
class Owner;
class Text;

// An empty label in the bottom right corner.
Text& createInfoText(Group& parent);
// Chapter, level, puzzle and difficulty: "C2 L7 P3 e".
std::string describePlace(const GameContext& game);

// For as long as `owner` lives, an arrow key logs what lies on that side of the block that was touched last.
void listenForNeighbourKeys(const Owner& owner, const GameContext& game);

}  // namespace wz
