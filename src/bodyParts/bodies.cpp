/*
 * Lists the bodies and ties each to a legs id, mostly its own. The first eight rows are the ones
 * that the catalogue counts as owned from the start.
 */
#include "bodyParts/tables.h"

namespace wz {
namespace {

// Only the "alone" scale is set, so a worn body sits at 0, 0 in full size, while a tile, a dragged
// copy or a gift shows it at 0.9.
constexpr BodyPartEntry body(std::string_view id, std::string_view legs) {
  return {.id = id, .legs = legs, .properties = {{.scaleAlone = 0.9f}}};
}

// For a body whose legs share its id; the legs table needs a row of that name.
constexpr BodyPartEntry body(std::string_view id) { return body(id, id); }

constexpr BodyPartEntry kBodies[] = {
    // Owned from the start.
    body("pink"),
    body("red"),
    body("brown"),
    body("cyan"),
    body("grey"),
    body("biscuit2"),
    body("elf"),
    body("snowman"),
    // Won as gifts.
    body("maskara"),
    body("beize"),
    body("beizeindian"),
    body("biscuit"),
    body("black"),
    body("brown2"),
    body("yellow"),
    body("green"),
    body("brownfrakles"),
    body("pinkband"),
    body("orange"),
    body("purpledark"),
    body("purple"),
    body("robot"),
    body("rose"),
    body("tiger"),
    body("tirq"),
    body("zebra", "black"),
    body("bunny"),
    body("fennel"),
    body("hedgehog"),
    body("monkey"),
    body("panda"),
};

}  // namespace

std::span<const BodyPartEntry> bodiesTable() { return kBodies; }

}  // namespace wz
