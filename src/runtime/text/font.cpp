#include "runtime/text/font.h"

namespace wz {
namespace {

struct StandIn {
  std::string_view name;
  FontFace face;
};

// Quicksand is thin for its weights, so each text weight is one step up.
constexpr StandIn kStandIns[] = {
    {kSystemFont, {"Noto Sans", 400}},
    {kSystemFontBold, {"Noto Sans", 700}},
    {"Arial", {"Liberation Sans", 400}},
    {"Poppins-Light", {"Quicksand", 400}},
    {"Poppins-Regular", {"Quicksand Medium", 500}},
    {"Poppins-Medium", {"Quicksand Medium", 500}},
    {"Poppins-SemiBold", {"Quicksand", 700}},
    {"Poppins-Bold", {"Quicksand", 700}},
    {"Copperplate-Gothic-Light", {"Vollkorn", 400, true}},
    {"Copperplate-Gothic-Bold-Regular", {"Vollkorn", 700, true}},
};

}  // namespace

FontFace standInFor(std::string_view fontName) {
  for (const StandIn& standIn : kStandIns) {
    if (standIn.name == fontName) return standIn.face;
  }
  return kStandIns[0].face;
}

}  // namespace wz
