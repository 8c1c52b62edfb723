#include "bodyParts/tables.h"

namespace wz {
namespace {

constexpr BodyPartEntry kMouths[] = {
    // The default.
    {.id = "plain", .properties = {{.y = -6}}},
    // Brought by hats.
    {.id = "rosy", .properties = {{.y = -6}}},
    {.id = "gold_tooth", .properties = {{.y = -6}}},
    {.id = "coal", .properties = {{.y = -6}}},
};

}  // namespace

std::span<const BodyPartEntry> plainMouthsTable() { return kMouths; }

}  // namespace wz
