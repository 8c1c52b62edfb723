/*
 * Decides which kinds of bodies collide. Each kind has one category bit, and its filter pairs that
 * bit with a mask of the categories it admits. Both sides must agree, so a refusal by one filter
 * is enough to let two bodies pass through each other.
 */
#pragma once

#include <cstdint>

#include "runtime/physics/bodyDef.h"

namespace wz {

namespace category {
// One bit each in a 16-bit mask, which leaves room for two more.
enum : std::uint16_t {
  ordinary = 1 << 0,
  character = 1 << 1,
  exceptChar = 1 << 2,
  exceptItself = 1 << 3,
  cameraProp = 1 << 4,
  withCharacter = 1 << 5,
  withNone = 1 << 6,
  gear = 1 << 7,
  nail = 1 << 8,
  rack = 1 << 9,
  border = 1 << 10,
  borderCharCanPass = 1 << 11,
  hatch = 1 << 12,
  potionPiece = 1 << 13,
};

inline constexpr std::uint16_t kAll = 0xFFFF;
// Takes an `int` because joining enumerators with `|` gives one. `allBut(character)` is 0xFFFF
// without bit 1, or 0xFFFD.
constexpr std::uint16_t allBut(int categories) { return static_cast<std::uint16_t>(kAll & ~categories); }
}  // namespace category

// Two bodies meet only when each filter admits the other's category.
inline constexpr CollisionFilter filterWithAll{category::ordinary, category::kAll};
inline constexpr CollisionFilter filterCharacter{category::character, category::kAll};
// The character's own filter admits everything, so the refusal has to stand here.
inline constexpr CollisionFilter filterWithAllExceptChar{category::exceptChar, category::allBut(category::character)};
inline constexpr CollisionFilter filterWithAllExceptItself{category::exceptItself,
                                                           category::allBut(category::exceptItself)};
// Props meet only one another: even `filterWithAll` is turned down by this mask.
inline constexpr CollisionFilter filterCameraProp{category::cameraProp, category::cameraProp};
inline constexpr CollisionFilter filterWithCharacter{category::withCharacter, category::character};
inline constexpr CollisionFilter filterWithNone{category::withNone, 0};
inline constexpr CollisionFilter filterGears{category::gear, category::allBut(category::nail)};
inline constexpr CollisionFilter filterNails{category::nail, category::allBut(category::gear)};
inline constexpr CollisionFilter filterRack{category::rack,
                                            category::allBut(category::border | category::borderCharCanPass)};
inline constexpr CollisionFilter filterBorder{category::border, category::allBut(category::rack)};
inline constexpr CollisionFilter filterBorderCharCanPass{category::borderCharCanPass,
                                                         category::allBut(category::rack | category::character)};
// `filterRack` does admit hatches; this side alone keeps the two apart.
inline constexpr CollisionFilter filterHatch{category::hatch, category::allBut(category::rack)};
inline constexpr CollisionFilter filterPotionPieces{category::potionPiece, category::allBut(category::potionPiece)};

}  // namespace wz
