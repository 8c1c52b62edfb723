#pragma once

#include <optional>
#include <string>

#include "playtest/session.h"

namespace wz {

// Lets a monkey play for so much game time, in one run of the game after another on the same players' files: in the
// menus and at any puzzle, or only from `def.game` when that is given. Answers the first thing that must never happen:
// an error line, blocked input, a stuck character, a player who has lost something won.
std::optional<std::string> runRampage(const SessionDef& def, Ms time);

}  // namespace wz
