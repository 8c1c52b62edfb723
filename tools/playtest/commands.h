#pragma once

#include "playtest/session.h"
#include "playtest/words.h"

namespace wz {

// The sub-commands, each in the file of its name and listed in main.cpp. Each gets the words that follow its name, less
// the common options, which are in `def`. It answers whether all went well.

bool runCommand(Words& words, const SessionDef& def);
bool chainCommand(Words& words, const SessionDef& def);
bool solveCommand(Words& words, const SessionDef& def);
bool monkeyCommand(Words& words, const SessionDef& def);
bool tryCommand(Words& words, const SessionDef& def);
bool galleryCommand(Words& words, const SessionDef& def);
bool viewsCommand(Words& words, const SessionDef& def);

// What several of them share.

std::vector<GameStart> allChains();
// CHAPTER DIFFICULTY.
GameStart takeChain(Words& words);
// Any of --chapter, --difficulty, --puzzle and --chain leads straight into a game.
std::optional<GameStart> takeGameStart(Words& words);
// A whole file; "-" is the standard input.
std::string readText(const std::string& name);

}  // namespace wz
