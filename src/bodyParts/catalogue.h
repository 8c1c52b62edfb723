#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bodyParts/mouthTraits.h"
#include "bodyParts/placement.h"

// Everything a character can wear. The tables are constant: entries and ids stay valid for the whole run.
namespace wz {

class Log;

// Legs and mouths are not chosen by the player: they follow from what is worn.
enum class PartType { bodies, hair, hats, props, legs, mouths };
inline constexpr std::array kWearableTypes{PartType::bodies, PartType::hair, PartType::hats, PartType::props};

enum class PropSlot { glasses, mouth, nose };

// Behind the body (hair only), rolled up, standing: in drawing order.
enum class PartPose { back, round, oval };
inline constexpr std::array kPartPoses{PartPose::back, PartPose::round, PartPose::oval};

// The body of a new character. Every profile has won it.
inline constexpr std::string_view kDefaultBody = "cyan";

struct BodyPartEntry {
  std::string_view id{};
  std::optional<std::string_view> legs{};                // bodies always, hair and hats sometimes
  std::optional<std::string_view> mouth{};               // hats: the mouth it brings
  bool inFrontOfNose = false;                            // hats: drawn over the glasses, the nose prop and the mouth
  std::optional<PropSlot> propSub{};                     // props, and only they
  std::optional<PartPlacement> properties{};             // serves every sprite of the part
  std::optional<PartPlacement> oval{}, round{}, back{};  // hair has a sprite for exactly the poses it places
  MouthTraits traits{};                                  // mouths and mouth props

  const std::optional<PartPlacement>& inPose(PartPose pose) const;
  // `properties` when present, else the pose's own placement, else an empty one.
  PartPlacement placement(std::optional<PartPose> pose = {}) const;
};

// A type's entries in catalogue order. The mouth catalogue is the plain mouths, the default one first, followed by the
// props of the mouth slot.
std::span<const BodyPartEntry> partCatalogue(PartType type);
std::vector<std::string> partIds(PartType type);

// How many of a wearable type's first entries a new player owns.
int getInitWonNum(PartType type);

// Null when the type has no such id.
const BodyPartEntry* findPart(PartType type, std::string_view id);
// An id that the type does not have is logged, and drawn as the type's first part.
const BodyPartEntry& getCatalogueEntry(PartType type, std::string_view id, const Log& log);
const BodyPartEntry& defaultMouth();

// Nothing when no prop has the id, which tells a plain mouth from a mouth prop.
std::optional<PropSlot> getPropSub(std::string_view id);

// The word for a type in profile files, frame names and log lines.
std::string_view partTypeName(PartType type);

}  // namespace wz
