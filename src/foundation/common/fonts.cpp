/*
 * Chooses between constant font sets by language. Text and titles share one test, so a language
 * that needs the system's fonts gets them for both.
 */
#include "foundation/common/fonts.h"

#include "runtime/text/font.h"

namespace wz {
namespace {

constexpr const char* kTitleBold = "Copperplate-Gothic-Bold-Regular";

// There are only two system names, so light to medium look alike, as do semibold and bold.
constexpr FontSet kSystemFonts{kSystemFont, kSystemFont, kSystemFont, kSystemFontBold, kSystemFontBold, true};
constexpr FontSet kTextFonts{"Poppins-Light",    "Poppins-Regular", "Poppins-Medium",
                             "Poppins-SemiBold", "Poppins-Bold",    false};
constexpr FontSet kTitleFonts{"Copperplate-Gothic-Light", kTitleBold, kTitleBold, kTitleBold, kTitleBold, false};

bool needsSystemFonts(LanguageId id) {
  using enum LanguageId;
  return id == chSi || id == chTr || id == ja || id == ko || id == ru || id == hi;
}

}  // namespace

// The reference is to a constant, so callers may keep it.
const FontSet& textFontsFor(LanguageId language) { return needsSystemFonts(language) ? kSystemFonts : kTextFonts; }

const FontSet& titleFontsFor(LanguageId language) { return needsSystemFonts(language) ? kSystemFonts : kTitleFonts; }

}  // namespace wz
