#pragma once

#include "foundation/common/subject.h"
#include "runtime/core/handle.h"

namespace wz {

// Every display object has numbered slots, each holding at most one running motion. Starting a motion in a slot
// cancels the one there; a cancelled motion stays where it is and calls nothing.
enum class TransIndex : int {};

inline constexpr TransIndex moveTransIndex{1};
inline constexpr TransIndex moveXTransIndex{2};
inline constexpr TransIndex moveYTransIndex{3};
inline constexpr TransIndex scTransIndex{4};
inline constexpr TransIndex scXTransIndex{5};
inline constexpr TransIndex scYTransIndex{6};
inline constexpr TransIndex rotTransIndex{7};
inline constexpr TransIndex alphaTransIndex{8};
inline constexpr TransIndex cust1TransIndex{9};
inline constexpr TransIndex cust2TransIndex{10};
inline constexpr TransIndex cust3TransIndex{11};
inline constexpr TransIndex cust4TransIndex{12};
inline constexpr TransIndex delTransIndex{13};  // for waits

// A class's own slots, numbered from 1, clear of the standard ones: `constexpr auto kBlinkSlot = ownTransIndex(1);`
constexpr TransIndex ownTransIndex(int number) { return TransIndex{static_cast<int>(delTransIndex) + number}; }

// Wherever it appears, `parentLvl` means the slots of the ancestor that many levels up (1 is the parent), so that one
// group can hold the motions of its parts.

// Puts any tween or timer into a slot.
void storeTrans(Subject obj, TransIndex transIndex, const Handle& handle, int parentLvl = 0);
void cancelTrans(Subject obj, TransIndex transIndex, int parentLvl = 0);
void cancelAllTrans(Subject obj);
// True while the slot's motion runs or waits out its delay.
bool transActive(Subject obj, TransIndex transIndex, int parentLvl = 0);

// The object whose slots `parentLvl` means; null when there are too few ancestors.
DisplayObject* objToStoreTrans(Subject obj, int parentLvl);

}  // namespace wz
