/*
 * Turns catalogue entries into the sheet and frame names that their drawings are stored under. A
 * mouth takes two steps: first `mouthShapeSource` picks the entry that has the shape, then
 * `mouthFrameName` builds the name from that entry.
 */
#include "bodyParts/frameNames.h"

namespace wz {
namespace {

// In the order of their enumerations.
constexpr std::string_view kPoseNames[] = {"back", "round", "oval"};
constexpr std::string_view kShapeNames[] = {"round",    "happy",  "super_happy", "crying", "triangle", "sad",
                                            "sad_line", "scared", "happy_line",  "dizzy",  "line"};

std::string joined(std::string_view head, std::string_view tail) { return std::string(head).append("_").append(tail); }

}  // namespace

std::string_view partSheetName(PartType type) {
  // Legs share the sheet of the bodies but keep "legs" in their frame names; mouths use "props"
  // for both.
  if (type == PartType::legs) return partTypeName(PartType::bodies);
  return partTypeName(type == PartType::mouths ? PartType::props : type);
}

std::string partFrameName(PartType type, std::string_view id, std::optional<PartPose> pose) {
  const std::string name = joined(type == PartType::mouths ? partSheetName(type) : partTypeName(type), id);
  return pose ? joined(name, kPoseNames[static_cast<int>(*pose)]) : name;
}

// For "bubble_gum", which has only its round shape, happy gives the default mouth and so
// "props_plain_happy", while round stays "props_bubble_gum_round".
const BodyPartEntry& mouthShapeSource(const BodyPartEntry& mouth, MouthShape shape) {
  return mouth.traits.misses(shape) ? defaultMouth() : mouth;
}

std::string mouthFrameName(const BodyPartEntry& source, MouthShape shape) {
  return joined(partFrameName(PartType::mouths, source.id), kShapeNames[static_cast<int>(shape)]);
}

}  // namespace wz
