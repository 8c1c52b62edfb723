/*
 * Joins the separate part tables into one catalogue that is looked up by type and id. Each
 * question goes through a row of `kTypes`, which holds the type's name, the function that gives
 * its table and the number of parts owned at first. Mouths have no single table of their own:
 * their list is put together from plain mouths and mouth props.
 */
#include "bodyParts/catalogue.h"

#include <algorithm>
#include <iterator>

#include "bodyParts/tables.h"
#include "runtime/core/log.h"

namespace wz {
namespace {

// Built on the first call and never changed afterwards, so spans and entry pointers into it stay
// valid. With four plain mouths in front, the first mouth prop, "buck_teeth", lands at index 4.
std::span<const BodyPartEntry> mouthsTable() {
  static const std::vector<BodyPartEntry> mouths = [] {
    std::vector<BodyPartEntry> all(plainMouthsTable().begin(), plainMouthsTable().end());
    std::ranges::copy_if(propsTable(), std::back_inserter(all),
                         [](const BodyPartEntry& prop) { return prop.propSub == PropSlot::mouth; });
    return all;
  }();
  return mouths;
}

struct TypeRow {
  std::string_view name;
  std::span<const BodyPartEntry> (*table)();
  int initWonNum = 0;
};

// In the order of PartType.
constexpr TypeRow kTypes[] = {
    {"bodies", bodiesTable, 8}, {"hair", hairTable, 6}, {"hats", hatsTable, 8},
    {"props", propsTable, 7},   {"legs", legsTable},    {"mouths", mouthsTable},
};

// The enumeration value is the row index, so a new type must take the same place in both: legs are
// value 4 and row 4.
const TypeRow& rowOf(PartType type) { return kTypes[static_cast<int>(type)]; }

}  // namespace

bool MouthTraits::misses(MouthShape shape) const { return std::ranges::find(missing, shape) != missing.end(); }

const std::optional<PartPlacement>& BodyPartEntry::inPose(PartPose pose) const {
  if (pose == PartPose::back) return back;
  return pose == PartPose::round ? round : oval;
}

// `properties` wins even when a pose is asked for. A pose that the part does not place gives an
// empty placement, which resolves to 0, 0 at full size.
PartPlacement BodyPartEntry::placement(std::optional<PartPose> pose) const {
  if (properties) return *properties;
  return pose ? inPose(*pose).value_or(PartPlacement{}) : PartPlacement{};
}

std::span<const BodyPartEntry> partCatalogue(PartType type) { return rowOf(type).table(); }

std::vector<std::string> partIds(PartType type) {
  std::vector<std::string> ids;
  for (const BodyPartEntry& entry : partCatalogue(type)) ids.emplace_back(entry.id);
  return ids;
}

int getInitWonNum(PartType type) { return rowOf(type).initWonNum; }

// Searches from the front, so of two equal ids within a type only the first can be found. The same
// id in two types, such as the body and the hair "robot", does not clash.
const BodyPartEntry* findPart(PartType type, std::string_view id) {
  const auto entries = partCatalogue(type);
  const auto found = std::ranges::find(entries, id, &BodyPartEntry::id);
  return found == entries.end() ? nullptr : &*found;
}

const BodyPartEntry& getCatalogueEntry(PartType type, std::string_view id, const Log& log) {
  if (const BodyPartEntry* entry = findPart(type, id)) return *entry;
  log.debug("Error: In character_creation - There is no object in menu with id , {}, {}", id, partTypeName(type));
  return partCatalogue(type).front();
}

const BodyPartEntry& defaultMouth() { return plainMouthsTable().front(); }

std::optional<PropSlot> getPropSub(std::string_view id) {
  const BodyPartEntry* prop = findPart(PartType::props, id);
  return prop ? prop->propSub : std::nullopt;
}

std::string_view partTypeName(PartType type) { return rowOf(type).name; }

}  // namespace wz
