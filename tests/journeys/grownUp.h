#pragma once

#include "playtest/session.h"

namespace wz {

// Where to touch the open parental lock, found as a grown-up would: by reading its instruction.
Vec2 namedDigit(Session& session);
Vec2 wrongDigit(Session& session);

// Holds the named digit until the lock has closed.
void passLock(Session& session);

}  // namespace wz
