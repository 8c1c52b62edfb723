#pragma once

#include <string>

#include "playtest/session.h"

namespace wz {

// Plays the chain of `def.game` from end to end and saves a picture of each level, as chapter1-easy-03-puzzle1.png or
// chapter1-easy-04-runner.png. Answers whether all went well; a level left without a picture is named on the standard
// error.
bool drawLevelPictures(const SessionDef& def, const std::string& folder);

}  // namespace wz
