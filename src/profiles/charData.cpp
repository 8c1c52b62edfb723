/*
 * Supplies the starting character: the default body and nothing else.
 */
#include "profiles/charData.h"

#include "bodyParts/catalogue.h"

namespace wz {

CharData getSimpleChar() { return {.bodies = std::string(kDefaultBody)}; }

}  // namespace wz
