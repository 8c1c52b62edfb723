#pragma once

#include <string>

namespace wz {

class Session;

// Where the game stands, as one line of JSON.
std::string describeState(Session& session);

}  // namespace wz
