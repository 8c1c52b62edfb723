#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"

namespace wz {

// Plays a chain with its stored solutions and looks at what the camera shows on the way. Each answer is a line that
// names the level: a dragon in front of the chain that hides the character, a piece, key, gate, lever or axle of a
// puzzle under a corner button, a tower of the level beside a puzzle drawn over it, or a sun beam that is not to be
// seen. With `shots`, the first picture of each is saved to files whose names begin so.
std::vector<std::string> misleadingViews(const SessionDef& def, const std::string& shots = "");

}  // namespace wz
