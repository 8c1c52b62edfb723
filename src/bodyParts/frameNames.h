#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bodyParts/catalogue.h"

// Where the catalogue's drawings are found among the sheets of "characters/bodyParts/".
namespace wz {

inline constexpr std::string_view kTongueFrame = "props_tongue";

// "bodies" (legs too), "hair", "hats" or "props" (mouths too).
std::string_view partSheetName(PartType type);

// "hats_cook_round", or without a pose "legs_black". A mouth prop on its own is asked for in the round pose.
std::string partFrameName(PartType type, std::string_view id, std::optional<PartPose> pose = {});

// The entry that draws a shape of a mouth: the mouth itself, or the default mouth when it misses the shape.
const BodyPartEntry& mouthShapeSource(const BodyPartEntry& mouth, MouthShape shape);

// "props_plain_super_happy", for the entry that `mouthShapeSource` gave.
std::string mouthFrameName(const BodyPartEntry& source, MouthShape shape);

}  // namespace wz
