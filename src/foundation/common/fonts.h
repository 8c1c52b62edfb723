#pragma once

#include "foundation/languageId.h"

namespace wz {

// Font names, from the lightest to the heaviest.
struct FontSet {
  const char* light;
  const char* regular;
  const char* medium;
  const char* semibold;
  const char* bold;
  bool isNative;  // the system's fonts, for scripts that the game's own lack
};

const FontSet& textFontsFor(LanguageId language);
const FontSet& titleFontsFor(LanguageId language);

}  // namespace wz
