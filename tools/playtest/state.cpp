#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "playtest/session.h"
#include "runtime/scene/scenes.h"

namespace wz {

std::string describeState(Session& session) {
  const nlohmann::ordered_json state = {{"scene", session.runtime().scenes().currentName()}};
  return state.dump();
}

}  // namespace wz
