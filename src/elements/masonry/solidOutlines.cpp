/*
 * Holds the collision outlines of solid ornaments and turns them into body data. A frame name is
 * looked up in a table, its shapes are copied, and the copies are moved sideways where the table
 * asks for it. Frames that the table does not list get a plain cell-sized box.
 */
#include "elements/masonry/solidOutlines.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/common/numbers.h"
#include "level_engine/block.h"

namespace wz {
namespace {

// Slippery shapes are handed on without a friction of their own, while the grippy one gets the
// default friction. The green triangles use both: a strip from y -108 to -86 grips along the top,
// and the slopes below it do not.
struct SolidOutline {
  std::vector<std::string_view> frames;
  std::vector<Outline> slippery{};
  std::optional<Outline> grippy{};
  // A wide picture starts at its own cell and reaches to the right. The quad towers' outline is
  // drawn about its middle, from -439 to 439, and 330 brings its left edge to -109, close to that
  // of a single tower.
  std::optional<float> shiftX{};  // the outlines lie this far to the right, plus the entry's offset; absent: neither
};

// Returns a reference into tables that live as long as the program, so callers must copy the
// shapes before changing them. The first row that lists the frame wins, so a name should stand in
// one row only.
const SolidOutline& findOutline(std::string_view frame) {
  // clang-format off
  static const std::vector<SolidOutline> table{
      // Towers and roofs.
      {.frames = {"block_towerSingle", "block_towerpinkSingle", "block_towergreenSingle"},
       .slippery = {{{108.5, -282}, {108.5, 106}, {-111.5, 105}, {-114.5, -277}, {-0.5, -441}}}},
      {.frames = {"block_orangetowerSingle"},
       .slippery = {{{108.5, -282}, {108.5, 106}, {-111.5, 105}, {-114.5, -277}, {-0.5, -509}}}},
      {.frames = {"block_cremeRoofSingle"},
       .slippery = {{{108, -76}, {108, 328}, {-108, 328}, {-108, -70}, {4, -192}}}},
      {.frames = {"block_cremeRoofDouble"},
       .slippery = {{{330, -135}, {331, 107}, {-330, 107}, {-329, -150}, {-5, -484}}}},
      {.frames = {"block_redRoofSingle"},
       .slippery = {{{108, -74}, {108, 104}, {-108, 104}, {-108, -74}, {-2, -444}},
                    {{108, -74}, {-2, -444}, {175, -204}},
                    {{-108, -74}, {-2, -444}, {-175, -204}}}},
      {.frames = {"block_redRoofDouble"},
       .slippery = {{{327, -80}, {327, 107}, {-110, 107}, {-110, -80}, {110, -690}},
                    {{327, -80}, {110, -690}, {412, -265}},
                    {{-110, -80}, {110, -690}, {-205, -270}}}},
      {.frames = {"block_towerQuad", "block_towerpinkQuad", "block_towergreenQuad"},
       .slippery = {{{439, -176.5}, {436, 106.5}, {-439, 106.5}, {-439, -176.5}, {-1, -504.5}}},
       .shiftX = 330},
      {.frames = {"block_towergreenTripleZebra"},
       .slippery = {{{330, -160}, {331, 117}, {-330, 117}, {-329, -154}, {-1, -377}}},
       .shiftX = 220},
      {.frames = {"block_orangetowerTriple", "block_orangetowerTripleZebra"},
       .slippery = {{{330, -220}, {331, 117}, {-330, 117}, {-329, -220}, {-1, -477}}},
       .shiftX = 220},
      {.frames = {"block_towergreenTripleColor"},
       .slippery = {{{330.5, -159.5}, {331.5, 107.5}, {-329.5, 107.5}, {-328.5, -164.5}, {-160.5, -457.5},
                     {169.5, -458.5}}},
       .shiftX = 220},

      // Corners and slopes.
      {.frames = {"block_yellowTriangleSingle_grad", "block_yellowTriangleSingle"},
       .grippy = Outline{{-108, -108}, {108, -108}, {108, 108}},
       .shiftX = 0},
      {.frames = {"block_pinkTriangleSingle_grad"},
       .slippery = {{{83.5, 11.5}, {109.5, -110.5}, {110.5, 95.5}},
                    {{35.5, -53.5}, {109.5, -110.5}, {83.5, 11.5}},
                    {{-20.5, -90.5}, {109.5, -110.5}, {35.5, -53.5}},
                    {{-20.5, -90.5}, {-108.5, -110.5}, {109.5, -110.5}}},
       .shiftX = 0},
      {.frames = {"block_greenTriangleSingle_grad_R_shadow"},
       .slippery = {{{-36.5, 36.5}, {-109.5, -86.5}, {37.5, -37.5}, {37.5, 36.5}},
                    {{-109.5, 105}, {-109.5, -86.5}, {-36.5, 36.5}, {-36.5, 105}},
                    {{37.5, -37.5}, {-109.5, -86.5}, {104, -86.5}, {104, -37.5}}},
       .grippy = Outline{{-108, -108}, {104, -108}, {106, -86}, {-108, -86}}},
      {.frames = {"block_greenTriangleSingle_grad", "block_greenTriangleSingle_grad2"},
       .slippery = {{{-37.5, -37.5}, {109.5, -86.5}, {36.5, 36.5}, {-37.5, 36.5}},
                    {{36.5, 36.5}, {109.5, -86.5}, {109.5, 105}, {36.5, 105}},
                    {{-108, -86.5}, {109.5, -86.5}, {-37.5, -37.5}, {-108, -37.5}}},
       .grippy = Outline{{-108, -108}, {110, -108}, {110, -86}, {-108, -86}}},
      {.frames = {"block_orangetriangle", "block_cremeTriangle_flip"},
       .slippery = {{{-108, -108}, {108, -108}, {-108, 108}}},
       .shiftX = 0},
      {.frames = {"block_cremeTriangleTop"},
       .slippery = {{{-108, -108}, {108, -108}, {108, 108}}},
       .shiftX = 0},
      {.frames = {"block_redTriangle", "block_redTriangle2", "block_redTriangle_flip"},
       .slippery = {{{-108, -108}, {108, -108}, {43, 17}, {-63, 108}, {-108, 108}}}},
  };
  // Its shift is 0 and not absent, so an unlisted frame still follows the entry's offset.
  static const SolidOutline wholeCell{
      .frames = {}, .slippery = {{{-108, -108}, {108, -108}, {108, 106}, {-108, 106}}}, .shiftX = 0};
  // clang-format on

  const auto found = std::ranges::find_if(table, [&](const auto& row) { return existsInTable(row.frames, frame); });
  return found == table.end() ? wholeCell : *found;
}

}  // namespace

BodyData solidOutline(std::string_view frame, float phOffsetX) {
  const SolidOutline& outline = findOutline(frame);
  BodyData data;
  // Added to a fresh BodyData, so the shared table stays as it is when the corners are moved
  // below.
  if (outline.grippy) data.shapes.push_back({*outline.grippy, kDefaultFriction});
  for (const Outline& shape : outline.slippery) data.shapes.push_back({shape});
  // Absent and 0 differ. With a phOffsetX of 10, block_towerSingle has no shift and stays put,
  // block_orangetriangle moves by 10, and block_towerQuad moves by 330 + 10 = 340.
  if (!outline.shiftX) return data;
  for (BodyData::Shape& part : data.shapes) {
    for (Vec2& corner : part.shape) corner.x += *outline.shiftX + phOffsetX;
  }
  return data;
}

}  // namespace wz
