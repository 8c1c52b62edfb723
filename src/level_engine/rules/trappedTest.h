#pragma once

namespace wz {

class GameContext;

// Sets the trapped flag when the character stands in a pit that it can never leave: lasting ground between lasting
// walls, with no gate or hatch on the way and no potion left to lift it. Runs whenever the character changes cell on a
// puzzle level; a potion calls it when its fume is spent.
void checkObviousTrap(GameContext& game);

}  // namespace wz
