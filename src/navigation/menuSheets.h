#pragma once

#include <vector>

#include "foundation/sprites.h"

namespace wz {

inline constexpr SheetDescription navHome_sp{"navHome_sp", "navigation/myImages/navHome/home.png"};
inline constexpr SheetDescription selection_castles{"selection_castles",
                                                    "navigation/myImages/navLevels/selection_castles.png"};
// The level buttons, and the dragon, who is on the home screen too.
inline constexpr SheetDescription selection_graphics{"selection_graphics",
                                                     "navigation/myImages/navLevels/selection_graphics.png"};

inline constexpr int kNumEyeWanderings = 10;

// Ways of looking about, "seq1" to "seq10", each of which ends, and "straightAndStop". The Wuzzlets' eyes in the home
// sheet and the dragon's have the same frame names.
std::vector<Sequence> eyeSequences();

}  // namespace wz
