#pragma once

namespace wz {

class GameContext;

// A dragon starts hidden and is shown where the player cannot see it pop up. Nothing ever hides it again.

// At a level step: shows the dragons of the active level and of the three after it.
void updateDragonVisibility(GameContext& game, bool firstTime);

// Between steps: shows the dragon three levels ahead as the camera brings it into view.
void revealApproachingDragon(GameContext& game);

}  // namespace wz
