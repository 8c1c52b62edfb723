#pragma once

#include "foundation/difficulty.h"
#include "runtime/core/handle.h"

namespace wz {

class Common;
class GenericPopup;
class Group;

// Praises the player for finishing a difficulty and offers the other one, while a Wuzzlet peeps round its side.
// It is made closed.
GenericPopup& createCompletionPopup(Group& parent, Common& common, Difficulty finished, Callback yesAction,
                                    Callback noAction);

}  // namespace wz
