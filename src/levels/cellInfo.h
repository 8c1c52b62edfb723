#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collectibleKind.h"

namespace wz {

// What a block is. Each kind is built by the element module "b_" plus its name. The list is written once here, as
// `BlockName` begins with the same names in the same order.
#define WZ_ELEMENT_KINDS(X) \
  X(earth)                  \
  X(chest)                  \
  X(ornamentPassThrough)    \
  X(ornamentSolid)          \
  X(mirror)                 \
  X(ghost)                  \
  X(nail)                   \
  X(gear)                   \
  X(lever)                  \
  X(key)                    \
  X(gate)                   \
  X(croc)                   \
  X(crocTop)                \
  X(harp)                   \
  X(bridge)                 \
  X(rack)                   \
  X(rackSide)               \
  X(hatch)                  \
  X(hatchBase)              \
  X(lift)                   \
  X(potion)                 \
  X(sweet)                  \
  X(bug)                    \
  X(bridge_entrance)        \
  X(dragon)
#define WZ_ENUMERATOR(name) name,

enum class ElementKind { WZ_ELEMENT_KINDS(WZ_ENUMERATOR) };

std::string_view toString(ElementKind kind);

enum class Side { left, right, bottom, top };

std::string_view toString(Side side);

// The chapter's own castle sheet, or the art sheet that all chapters share.
enum class CastleSheet { chapter, art };
enum class OrnamentBlend { normal, custom, additive };
enum class GateType { normal, entrance };
enum class RackDirection { horizontal, vertical };
enum class HatchState { open, closed };

// An element entry: what stands in a cell, and how it looks and works. Each kind reads only its own keys. Offsets are
// content units from the cell's centre, angles are degrees.
struct CellInfo {
  ElementKind bl = ElementKind::earth;
  std::string name{};  // as level files write it ("nailL_c", "lift:9"); empty for what the engine adds

  // Earth and ornaments.
  std::string type{};  // the picture's frame; the earth "emptyBody" has no picture
  CastleSheet sheet = CastleSheet::chapter;
  float offX = 0.f;
  float offY = 0.f;
  float xSc = 1.f;  // -1 mirrors
  float ySc = 1.f;
  float rot = 0.f;  // turns the picture, never the body; for a mirror, the tilt of its plate

  // Pass-through ornaments.
  float anchorX = 0.5f;
  float anchorY = 0.5f;
  std::optional<float> alpha{};
  OrnamentBlend blend = OrnamentBlend::normal;
  int sortDepth = 4;                        // 1 to 3 lie behind all blocks, 4 and 5 in front of the masonry
  bool isColumn = false;                    // leans by -1, 0 or 1 degree at random, whatever `rot` says
  std::vector<std::string> alternatives{};  // frames drawn with the same odds as `type`

  // Solid ornaments.
  bool transparentForSun = false;
  bool backOfSun = false;           // pass-through ornaments too: drawn just behind the sun beams
  std::optional<float> phScaleX{};  // scale of the body outline; absent: `xSc`
  std::optional<float> phScaleY{};  // absent: `ySc`
  float phOffsetX = 0.f;

  // Mechanisms.
  GateType gateType = GateType::normal;
  RackDirection direction = RackDirection::horizontal;
  std::optional<int> motorDir{};  // axles: 1 or -1; absent: no motor
  bool controlled = false;        // axles: the lever reverses the motor
  Side side = Side::right;        // hatches: where the hinge is; spiders: `left` hangs mirrored
  HatchState state = HatchState::closed;
  int cells = 0;  // lifts: how far it climbs

  // Collectibles, which come from the profile and never from a grid.
  CollectibleKind kind = CollectibleKind::sweets;
  std::string sweetType{};  // "gem" for a bubble, empty for a small sweet

  bool operator==(const CellInfo&) const = default;
};

// The entries that share a cell, in the order their blocks are made. Empty is air.
using CellEntries = std::vector<CellInfo>;

// The cell's first entry of a kind, or null.
const CellInfo* findEntry(const CellEntries& entries, ElementKind kind);

// Earth and solid ornaments: the parts of the castle that nothing passes.
bool isMasonry(const CellInfo& entry);
bool holdsMasonry(const CellEntries& entries);

}  // namespace wz
