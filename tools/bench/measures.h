#pragma once

#include "bench/report.h"

namespace wz {

// Each is listed in main.cpp.

// `fill_ms`: six blended, textured layers over all of 1024 x 768, the floor that frame times are compared with.
void measureFill(Report& report);
// `sprites_draw_calls`, `sprites_frame_ms`, `sprites_tick_us`: 2,000 playing sprites of one sheet.
void measureSprites(Report& report);

}  // namespace wz
