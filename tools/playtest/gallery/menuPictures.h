#pragma once

#include <string>

#include "playtest/session.h"

namespace wz {

// Saves a picture of every menu, and of its popups and toasts, in the session's language and window. False when the
// game logged an error.
bool drawMenuPictures(const SessionDef& def, const std::string& folder);

}  // namespace wz
