#pragma once

#include "foundation/common/subject.h"

// An object listens through onTouch and onTap, and stops for a while through setTouchEnabled and setTapEnabled.
// These are the combinations that keep coming up.

namespace wz {

// Makes the object swallow every touch and tap on its area, as the cover behind a popup does.
void addDummyTouchTap(DisplayObject& obj);

// Hides the object, which goes on taking touches and taps.
DisplayObject& makeTouchArea(DisplayObject& obj);

// That cover: a sheet of one colour over all the screen, on top of `parent`, which must be in its place already.
DisplayObject& addCurtain(Group& parent, const Color& color);

// Forgets the touch handler and the drag's hooks.
void removeTouchListener(Subject obj);

// Ends both kinds of listening. With `keepHandlers`, setTouchEnabled and setTapEnabled bring them back.
void removeTouchTapListener(Subject obj, bool keepHandlers = false);

}  // namespace wz
