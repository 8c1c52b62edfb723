/*
 * Loads the sheets that a chapter's castle is drawn from and makes pictures and animated sprites
 * out of them. The constructor picks the masonry sheet by chapter and holds it together with the
 * two shared sheets, and the makers then draw on those three.
 */
#include "castles/castleSheets.h"

#include "levels/cell.h"

namespace wz {
namespace {

// A piece 100 units wide is drawn 100.6 wide, which covers the joint with its neighbour.
constexpr float kSeamScale = 1.006f;
constexpr float kPatternScale = 1.002f;

constexpr std::array<SheetDescription, kNumChapters> kCastles{{
    {"castle1_elements", "castles/castle1.png"},
    {"castle2_elements", "castles/castle2.png"},
    {"castle3_elements", "castles/castle3.png"},
    {"castle4_elements", "castles/castle4.png"},
    {"castle5_elements", "castles/castle5.png"},
    {"castle6_elements", "castles/castle6.png"},
}};

std::vector<Sequence> batSequences() {
  return {{"fly", {"bat_flying1", "bat_flying2"}, 180ms, 20},
          {"hang", {"bat_hanging"}, 60ms, 1},
          {"hangOpen", {"bat_hanging_open"}, 60ms, 1}};
}

std::vector<Sequence> spiderSequences() {
  return {{"simple", {"spider_body"}, 10ms, 1}, {"scared", {"spider_scared", "spider_body"}, 120ms, 4}};
}

}  // namespace

// Chapters count from 1, so chapter 1 reads row 0. Chapter 0 or one past the last makes `at` throw
// `std::out_of_range`.
const SheetDescription& castleElements(int chapter) { return kCastles.at(chapter - 1); }

// `castle_` must stay declared before `loaded_`, whose first sheet is fetched through it.
CastleSheets::CastleSheets(Runtime& runtime, int chapter)
    : castle_(castleElements(chapter)),
      loaded_{castle_.getSheet(runtime), castle_common_elements.getSheet(runtime),
              castle_art_elements.getSheet(runtime)} {}

DisplayObject& CastleSheets::createObjFromCastleSprite(Group& parent, std::string_view frameName) const {
  DisplayObject& picture = castle_.createSingleObj(parent, frameName);
  picture.setScale(kSeamScale);
  return picture;
}

DisplayObject& CastleSheets::createObjFromArtSprite(Group& parent, std::string_view frameName) const {
  DisplayObject& picture = castle_art_elements.createSingleObj(parent, frameName);
  // Of the art frames only the patterns are enlarged; the rest keep the scale they were made with.
  if (frameName.starts_with("block_pattern_")) picture.setScale(kPatternScale);
  return picture;
}

DisplayObject& CastleSheets::createObjFromCommonSprite(Group& parent, std::string_view frameName) const {
  return castle_common_elements.createSingleObj(parent, frameName);
}

// Every kind other than bats gets the spider's sequences, so ask only for these two.
Sprite& CastleSheets::createSpriteFromCommonSprite(Group& parent, CollectibleKind kind) const {
  return castle_common_elements.createSprite(parent,
                                             kind == CollectibleKind::bats ? batSequences() : spiderSequences());
}

}  // namespace wz
