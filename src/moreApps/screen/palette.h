/*
 * Names the colours that the catalogue's rows, banners and video window use, so that each is set
 * in one place.
 */
#pragma once

#include "foundation/common/numbers.h"

namespace wz {

inline constexpr Color kInk = Color::grey(0);
inline constexpr Color kPlaceholderGrey = Color::grey(0.93f);
inline constexpr Color kOwnPink = convertColorFrom255(213, 107, 167);
inline constexpr Color kFreeBlue = convertColorFrom255(34, 188, 202);
inline constexpr Color kPaidGreen = convertColorFrom255(79, 212, 76);

}  // namespace wz
