#pragma once

#include <optional>
#include <string>

#include "playtest/session.h"

namespace wz {

enum class Trial {
  wholeChain,  // from the castle entrance out through the chamber's door, in one game
  resume,      // one puzzle, in a game that starts there, its ways of losing first
  afterReset,  // the same, after half of its moves and the reset button
};

struct TrialDef {
  SessionDef session;  // with the game to start
  Trial trial;
  bool sloppy = false;        // varied by the session's seed
  std::string failureShot{};  // where a failure leaves its screenshot; empty for none
};

// Plays in a session of its own. Answers what went wrong, an error line in the log or a missing text or sound included.
std::optional<std::string> runTrial(const TrialDef& def);

}  // namespace wz
