/*
 * Builds scenery that has a picture but no physics body. The constructor first draws a frame,
 * perhaps one of the entry's alternatives, and that frame decides between the two-part lamp and a
 * single picture. Depth, offset, alpha and rotation are then set on the whole block, so they hold
 * for both kinds.
 */
#include "elements/masonry/b_ornamentPassThrough.h"

#include "elements/masonry/artTints.h"
#include "elements/masonry/masonryPicture.h"
#include "level_engine/commonLevel.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr std::string_view kDefaultType = "block_yellowDark";
constexpr float kLampY = 5;
constexpr float kLampGlowY = 63;

// Brightens what lies behind in its own hue.
constexpr Blend kBlendBrighten{.srcColor = BlendFactor::dstColor,
                               .srcAlpha = BlendFactor::dstColor,
                               .dstColor = BlendFactor::dstAlpha,
                               .dstAlpha = BlendFactor::srcAlphaSaturate};

std::string_view drawFrame(const CellInfo& entry, Random& random) {
  // The upper bound of the draw is included and stands for the entry's own frame. With two
  // alternatives it gives 0, 1 or 2, and 2 means the own frame; with none, 0 < 0 fails and the own
  // frame is used too.
  const int numAlternatives = static_cast<int>(entry.alternatives.size());
  const int drawn = numAlternatives > 0 ? random.range(0, numAlternatives) : 0;
  return drawn < numAlternatives ? entry.alternatives[drawn] : frameOf(entry, kDefaultType);
}

}  // namespace

OrnamentPassThrough::OrnamentPassThrough(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  const CellInfo& entry = args.cellInfo;
  Random& random = runtime().random();
  if (const std::string_view frame = drawFrame(entry, random); frame == "lamp") {
    addLamp();
  } else {
    addPicture(entry, frame);
  }
  myType = BlockType::ornamentPassThrough;
  sortDepth = entry.sortDepth;
  offsetInCell = {entry.offX, entry.offY};
  defAlpha = entry.alpha.value_or(1);
  setAlpha(defAlpha);
  // A column ignores the entry's rotation and leans by -1, 0 or 1 degree.
  setRotation(entry.isColumn ? static_cast<float>(random.range(-1, 1)) : entry.rot);
}

// Takes both parts from the castle sheet at fixed heights; the entry's sheet, scale, anchor and
// blend play no part here.
void OrnamentPassThrough::addLamp() {
  myName = BlockName::lamp;
  sheets().createObjFromCastleSprite(*this, "lamp").setY(kLampY);
  DisplayObject& glow = sheets().createObjFromCastleSprite(*this, "lamp_glow");
  glow.setY(kLampGlowY);
  glow.setBlend(kBlendAdd);
}

void OrnamentPassThrough::addPicture(const CellInfo& entry, std::string_view frame) {
  DisplayObject& picture = addMasonryPicture(*this, entry, frame);
  picture.setAnchor(entry.anchorX, entry.anchorY);
  if (entry.sheet == CastleSheet::art) picture.setFillColor(artTint(commonLevel().activeChapterNum, entry.type));
  if (entry.blend == OrnamentBlend::custom) picture.setBlend(kBlendBrighten);
  if (entry.blend == OrnamentBlend::additive) picture.setBlend(kBlendAdd);
  backOfSun = entry.backOfSun;
}

}  // namespace wz
