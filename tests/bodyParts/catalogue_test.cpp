/*
 * Checks the catalogue of body parts against the baked picture sheets, and its own cross
 * references and placement values for consistency. One helper derives the frame names an entry
 * should own; the first test gathers them per sheet and compares them with the frames the art
 * library loads. The other tests need no runtime: one walks the entries, the other feeds a single
 * placement to transformFor.
 */
#include "bodyParts/catalogue.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "bodyParts/frameNames.h"
#include "runtime/display/artLibrary.h"
#include "runtime/display/imageSheet.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using Names = std::vector<std::string>;

Names framesOf(PartType type, const BodyPartEntry& entry) {
  Names names;
  if (type == PartType::mouths) {
    for (MouthShape shape : kMouthShapes) {
      // A shape borrowed from another entry has that entry as its source, so comparing addresses
      // counts the frame at its owner alone. This needs entry to be a reference into the
      // catalogue; a copy would match nothing.
      if (&mouthShapeSource(entry, shape) == &entry) names.push_back(mouthFrameName(entry, shape));
    }
  } else if (type == PartType::legs || type == PartType::props) {
    // An empty propSub also compares unequal to PropSlot::mouth, so legs get their frame here.
    if (entry.propSub != PropSlot::mouth) names.push_back(partFrameName(type, entry.id));
  } else {
    for (PartPose pose : kPartPoses) {
      const bool drawn = type == PartType::hair ? entry.inPose(pose).has_value() : pose != PartPose::back;
      if (drawn) names.push_back(partFrameName(type, entry.id, pose));
    }
  }
  return names;
}

TEST(BodyPartCatalogue, TheSheetsHoldExactlyTheFramesOfEveryPartAndPose) {
  TestRuntime test;
  for (PartType wearable : kWearableTypes) {
    const std::string sheetName(partSheetName(wearable));
    Names wanted;
    // The tongue belongs to no entry, so it must be added by hand.
    if (wearable == PartType::props) wanted.emplace_back(kTongueFrame);
    for (PartType type : {wearable, PartType::legs, PartType::mouths}) {
      // Legs and mouths are not wearable types with a pass of their own; they are counted on the
      // wearable sheet they share.
      if (partSheetName(type) != sheetName) continue;
      for (const BodyPartEntry& entry : partCatalogue(type)) {
        for (const std::string& name : framesOf(type, entry)) wanted.push_back(name);
      }
    }
    const SheetPtr sheet = test.runtime.art().sheet("characters/bodyParts/" + sheetName + ".png");
    Names baked;
    for (const ImageSheet::Frame& frame : sheet->frames()) baked.push_back(frame.name);
    EXPECT_THAT(baked, testing::UnorderedElementsAreArray(wanted)) << sheetName;
  }
}

TEST(BodyPartCatalogue, EntriesNameOnlyLegsAndMouthsThatExist) {
  for (PartType type : kWearableTypes) {
    for (const BodyPartEntry& entry : partCatalogue(type)) {
      // Bodies must name legs because they are the last fallback when neither hat nor hair does;
      // other types may leave them out.
      EXPECT_TRUE(entry.legs ? findPart(PartType::legs, *entry.legs) != nullptr : type != PartType::bodies) << entry.id;
      EXPECT_TRUE(!entry.mouth || findPart(PartType::mouths, *entry.mouth)) << entry.id;
      EXPECT_EQ(entry.propSub.has_value(), type == PartType::props) << entry.id;
    }
  }
}

TEST(PartPlacement, AGiftFallsBackToTheAloneValuesButNeverToTheWornOnes) {
  const PartPlacement placement{.x = 1, .y = 2, .scaleX = 3, .xAlone = 4, .scaleAlone = 5, .yGift = 6, .scaleGiftX = 7};
  EXPECT_EQ(transformFor(placement, PartPurpose::menuCharacter), (PartTransform{1, 2, 3, 1}));
  // With no lone y given, the result is 0 and not the worn 2, while the lone scale 5 fills both
  // scale values.
  EXPECT_EQ(transformFor(placement, PartPurpose::cloneObject), (PartTransform{4, 0, 5, 5}));
  EXPECT_EQ(transformFor(placement, PartPurpose::gift), (PartTransform{4, 6, 5, 5}));
}

}  // namespace
}  // namespace wz
