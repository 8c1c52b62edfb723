#pragma once

#include "playtest/gallery/contactSheets.h"

namespace wz {

// Every expression, the lively ones from moment to moment, every mouth at work, and every part worn in both poses.
void drawCharacterSheets(ContactSheets& sheets);

}  // namespace wz
