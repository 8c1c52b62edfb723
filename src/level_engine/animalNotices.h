#pragma once

namespace wz {

class MovableBlock;

// The player has touched the block: the wakeful crocodiles and ghosts of its level, and the active level's dragon,
// look.
void notifyAnimalsOfTouch(MovableBlock& block);

// The block has changed cell: the crocodiles and ghosts near its new cell and its old one hear of it.
void checkAnimalsNearby(MovableBlock& block);

}  // namespace wz
