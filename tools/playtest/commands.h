#pragma once

#include "playtest/session.h"
#include "playtest/words.h"

namespace wz {

// The sub-commands, each in the file of its name and listed in main.cpp. Each gets the words that follow its name, less
// the common options, which are in `def`. It answers whether all went well.

bool runCommand(Words& words, const SessionDef& def);
bool chainCommand(Words& words, const SessionDef& def);

}  // namespace wz
