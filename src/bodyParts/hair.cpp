/*
 * Holds the hair styles with a separate placement for each pose that they are drawn in. The row
 * order carries meaning: the catalogue counts the first six as owned by a new player, so a row put
 * among them pushes another out.
 */
#include "bodyParts/tables.h"

namespace wz {
namespace {

// A pose that is left out means that there is no sprite for it: "tiger" has hair only behind the
// body, and "burdock" none in the oval pose. A pose at zero must therefore still be written, as
// "sheep" does with `.y = 0`. Worn values do not carry over to a tile: "grey" is worn at y -66 but
// drawn at y 0 when alone. "blueQueen" in the oval pose is worn at -57, alone at -27 and in a gift
// at -80. Where `legs` is given, it must be an id of the legs table.
constexpr BodyPartEntry kHair[] = {
    // Owned from the start.
    {.id = "blackPurple",
     .oval = {{.x = -7, .y = -23, .scaleX = 0.98f}},
     .round = {{.x = -5, .y = -28, .scaleX = 1.023f}}},
    {.id = "brownQueen", .oval = {{.y = -40, .yGift = -20}}, .round = {{.y = -51}}},
    {.id = "brown", .oval = {{.x = -14, .y = -52}}, .round = {{.x = -13, .y = -59}}},
    {.id = "blueQueen",
     .oval = {{.x = 0, .y = -57, .yAlone = -27, .yGift = -80}},
     .round = {{.x = 0, .y = -64}},
     .back = {{.y = 44, .yAlone = 80, .yGift = 35}}},
    {.id = "grey", .oval = {{.x = -1, .y = -66, .scaleX = 1.005f}}, .round = {{.y = -52, .scaleX = 1.005f}}},
    {.id = "biscuit2", .back = {{.y = -75}}},
    // Won as gifts.
    {.id = "blonde2", .oval = {{.y = -12}}, .round = {{.y = -34, .scale = 1.01f}}},
    {.id = "blondQueen",
     .oval = {{.x = -1, .y = -58, .yAlone = -50, .yGift = -80}},
     .round = {{.x = -1, .y = -65}},
     .back = {{.y = 44, .yAlone = 57, .yGift = 27}}},
    {.id = "viking", .oval = {{.y = -9, .yGift = -18}}, .round = {{.y = -22}}},
    {.id = "blue", .oval = {{.y = -60, .yAlone = 15, .yGift = 0}}, .round = {{.y = -50}}},
    {.id = "punk", .oval = {{.y = -30, .yAlone = 12, .scaleAlone = 0.9f, .yGift = -20}}, .round = {{.y = -19}}},
    {.id = "pinkStripes", .oval = {{.x = 6, .y = -24, .scaleX = 0.962f, .yGift = -10}}, .round = {{.x = 4, .y = -27}}},
    {.id = "bramble",
     .oval = {{.x = 0, .y = -14, .scaleX = 0.96f, .yAlone = -10, .yGift = -25}},
     .round = {{.y = -23}},
     .back = {{.y = 0, .scaleX = 0.96f, .yGift = -15}}},
    {.id = "cyan", .oval = {{.x = 2, .y = -54}}, .round = {{.x = -1, .y = -57, .scale = 0.995f}}},
    {.id = "thistle", .oval = {{.y = -50, .scale = 1.01f}}, .round = {{.y = -38, .scale = 1.01f}}},
    {.id = "lichen", .oval = {{.y = -54}}, .round = {{.y = -61}}, .back = {{.x = 5, .y = -11}}},
    {.id = "sedge", .oval = {{.y = -54}}, .round = {{.y = -62}}, .back = {{.y = -56}}},
    {.id = "burdock", .round = {{.y = -11}}, .back = {{.y = -18, .scaleAlone = 0.97f}}},
    {.id = "orange", .oval = {{.y = -53}}, .round = {{.y = -60}}},
    {.id = "blonde", .oval = {{.x = -2, .y = -12, .yAlone = 10}}, .round = {{.x = -1, .y = -32, .scale = 1.005f}}},
    {.id = "robot", .back = {{.y = -57, .yGift = -20}}},
    {.id = "gorse", .oval = {{.y = -15, .yAlone = 10, .yGift = -20}}, .round = {{.y = -55}}},
    {.id = "sheep", .legs = "black", .oval = {{.y = 0, .scaleAlone = 0.95f}}, .round = {{.y = 0}}},
    {.id = "teasel",
     .oval = {{.y = -53, .yAlone = -36, .yGift = -65}},
     .round = {{.y = -60}},
     .back = {{.y = -4, .yAlone = 17, .yGift = -12}}},
    {.id = "skin", .oval = {{.y = -47, .scaleAlone = 1.1f}}, .round = {{.y = -54}}},
    {.id = "tiger", .back = {{.y = -53}}},
    {.id = "vampire", .oval = {{.y = -43, .yGift = -15}}, .round = {{.y = -55}}},
    {.id = "bracken", .oval = {{.y = -53, .yGift = -25}}, .round = {{.y = -50}}},
    {.id = "nettle", .legs = "nettle", .back = {{.y = -25, .scaleAlone = 0.94f, .yGift = -12}}},
    {.id = "bunny", .oval = {{.x = 1, .y = -93, .scaleAlone = 1.2f}}, .round = {{.x = 1, .y = -73}}},
    {.id = "fennel", .oval = {{.x = -2, .y = -27, .scale = 0.98f, .yGift = -10}}, .round = {{.x = -2, .y = -55}}},
    {.id = "hedgehog", .oval = {{.y = -11}}, .round = {{.y = -12}}},
    {.id = "monkey", .back = {{.y = -53}}},
    {.id = "panda", .back = {{.y = -56}}},
};

}  // namespace

// The span covers a constant array with static storage, so entries may be kept by pointer or
// reference for the whole run.
std::span<const BodyPartEntry> hairTable() { return kHair; }

}  // namespace wz
