#pragma once

#include <optional>

namespace wz {

// What a part is drawn for.
enum class PartPurpose { playCharacter, menuCharacter, menuBodyParts, cloneObject, gift };

// Where the centre of a part's frame goes, in content units: worn (from the body's centre), alone (on a catalogue tile
// or a dragged copy) and in a gift. A gift value falls back to its "alone" value; a scale for both axes wins over the
// scales for one.
struct PartPlacement {
  std::optional<float> x{}, y{}, scale{}, scaleX{}, scaleY{};
  std::optional<float> xAlone{}, yAlone{}, scaleAlone{}, scaleAloneX{}, scaleAloneY{};
  std::optional<float> xGift{}, yGift{}, scaleGift{}, scaleGiftX{}, scaleGiftY{};
};

// A placement worked out for one purpose.
struct PartTransform {
  float x = 0, y = 0, xScale = 1, yScale = 1;

  bool operator==(const PartTransform&) const = default;
};

PartTransform transformFor(const PartPlacement& placement, PartPurpose purpose);

}  // namespace wz
