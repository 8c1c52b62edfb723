#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/session.h"

namespace wz {

struct Rampage {
  // The first thing that must never happen: an error line, blocked input, a stuck character, a player who has lost
  // something won. Absent when nothing did.
  std::optional<std::string> failure;
  // The game time spent, by "menus" or chain ("3 hard"), as counted at each gesture.
  std::map<std::string, Ms> timeSpent;
};

// Lets a monkey play for so much game time, in one run of the game after another on the same players' files: in the
// menus and at any puzzle, or only from `def.game` when that is given.
Rampage runRampage(const SessionDef& def, Ms time);

}  // namespace wz
