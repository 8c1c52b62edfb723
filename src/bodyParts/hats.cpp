/*
 * Holds the hats, each placed for the oval and the round pose, along with the legs and mouth that
 * some of them bring. The catalogue counts the first eight rows as owned by a new player, so new
 * hats belong after them unless that set is meant to change.
 */
#include "bodyParts/tables.h"

namespace wz {
namespace {

// No row has a `back` placement, and none sets an "alone" or gift offset, so hats on tiles and in
// gifts are centred at 0, 0. "elf" is worn at y -72 in full size in the oval pose, but shown
// alone, or in a gift by fallback, at y 0 and scale 0.9. A `legs` value must name a row of the
// legs table and a `mouth` value a plain mouth, as "coal" does for "snowman"; an unknown id would
// be drawn as the first entry of its type by `getCatalogueEntry`.
constexpr BodyPartEntry kHats[] = {
    // Owned from the start.
    {.id = "witch2", .oval = {{.x = -4, .y = -101}}, .round = {{.x = -4, .y = -116}}},
    {.id = "king1", .oval = {{.y = -97}}, .round = {{.y = -112}}},
    {.id = "queen1", .mouth = "rosy", .oval = {{.y = -92}}, .round = {{.y = -107}}},
    {.id = "pirate1", .mouth = "gold_tooth", .oval = {{.y = -93, .scaleAlone = 0.95f}}, .round = {{.y = -108}}},
    {.id = "girl1", .oval = {{.x = 1, .y = -84}}, .round = {{.x = 1, .y = -100}}},
    {.id = "knight1", .legs = "robot", .oval = {{.y = -58}}, .round = {{.y = -70}}},
    {.id = "santa", .legs = "santa", .oval = {{.x = 16, .y = -90}}, .round = {{.x = 16, .y = -104}}},
    {.id = "elf", .legs = "elf", .oval = {{.y = -72, .scaleAlone = 0.9f}}, .round = {{.y = -88}}},
    // Won as gifts.
    {.id = "astro",
     .legs = "astro",
     .inFrontOfNose = true,
     .oval = {{.y = -22, .scaleAlone = 0.85f}},
     .round = {{.y = -26}}},
    {.id = "cook", .oval = {{.x = 1, .y = -104}}, .round = {{.x = 1, .y = -118}}},
    {.id = "explorer", .oval = {{.y = -80}}, .round = {{.y = -95}}},
    {.id = "flowers", .oval = {{.y = -34}}, .round = {{.y = -49}}},
    {.id = "girl2", .oval = {{.y = -76, .scaleAlone = 0.95f}}, .round = {{.y = -90}}},
    {.id = "girl3", .oval = {{.x = -16, .y = -88}}, .round = {{.x = -16, .y = -104}}},
    {.id = "girl4", .oval = {{.y = -96}}, .round = {{.y = -110}}},
    {.id = "indian", .oval = {{.y = -65}}, .round = {{.y = -80}}},
    {.id = "king2", .oval = {{.y = -106}}, .round = {{.y = -120}}},
    {.id = "knight2",
     .legs = "robot",
     .inFrontOfNose = true,
     .oval = {{.y = -32, .scaleAlone = 0.75f}},
     .round = {{.y = -32}}},
    {.id = "knight3", .legs = "robot", .oval = {{.y = -53}}, .round = {{.y = -63}}},
    {.id = "mask", .oval = {{.y = -62}}, .round = {{.y = -62}}},
    {.id = "mummy", .legs = "mummy", .oval = {{.x = 16}}, .round = {{.x = 16}}},
    {.id = "nurse", .oval = {{.y = -82}}, .round = {{.y = -98}}},
    {.id = "pirate2",
     .mouth = "gold_tooth",
     .oval = {{.x = 10, .y = -32, .scaleAlone = 0.95f}},
     .round = {{.x = 10, .y = -48}}},
    {.id = "queen2", .mouth = "rosy", .oval = {{.x = 26, .y = -98}}, .round = {{.x = 26, .y = -112}}},
    {.id = "queen3", .oval = {{.y = -95}}, .round = {{.y = -110}}},
    {.id = "redhood", .legs = "red", .oval = {{.y = -11, .scaleAlone = 0.9f}}, .round = {{.y = -18}}},
    {.id = "snowman",
     .legs = "snowman",
     .mouth = "coal",
     .oval = {{.x = -3, .y = -26, .scaleAlone = 0.75f}},
     .round = {{.x = -3, .y = -36}}},
    {.id = "turban", .oval = {{.y = -96}}, .round = {{.y = -112}}},
    {.id = "viking1", .oval = {{.y = -87, .scaleAlone = 0.95f}}, .round = {{.y = -102}}},
    {.id = "viking2", .oval = {{.y = -92, .scaleAlone = 0.9f}}, .round = {{.y = -106}}},
    {.id = "witch1", .legs = "purpledark", .oval = {{.y = -99}}, .round = {{.y = -114}}},
};

}  // namespace

std::span<const BodyPartEntry> hatsTable() { return kHats; }

}  // namespace wz
