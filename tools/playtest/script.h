#pragma once

#include <iosfwd>

namespace wz {

class Session;

// Plays a script to its end, or until the game exits; `state` writes to `out`. A line that cannot be understood throws
// a UsageError with its number.
void playScript(Session& session, std::istream& script, std::ostream& out);

}  // namespace wz
