#include "bodyParts/tables.h"

namespace wz {
namespace {

constexpr BodyPartEntry kHats[] = {
    // Owned from the start.
    {.id = "witch2", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "king1", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "queen1", .mouth = "rosy", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "pirate1", .mouth = "gold_tooth", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "girl1", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "knight1", .legs = "robot", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "santa", .legs = "santa", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "elf", .legs = "elf", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    // Won as gifts.
    {.id = "astro", .legs = "astro", .inFrontOfNose = true, .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "cook", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "explorer", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "flowers", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "girl2", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "girl3", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "girl4", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "indian", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "king2", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "knight2", .legs = "robot", .inFrontOfNose = true, .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "knight3", .legs = "robot", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "mask", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "mummy", .legs = "mummy", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "nurse", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "pirate2", .mouth = "gold_tooth", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "queen2", .mouth = "rosy", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "queen3", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "redhood", .legs = "red", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "snowman", .legs = "snowman", .mouth = "coal", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "turban", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "viking1", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "viking2", .oval = {{.y = -80}}, .round = {{.y = -80}}},
    {.id = "witch1", .legs = "purpledark", .oval = {{.y = -80}}, .round = {{.y = -80}}},
};

}  // namespace

std::span<const BodyPartEntry> hatsTable() { return kHats; }

}  // namespace wz
