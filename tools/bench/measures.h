#pragma once

#include "bench/report.h"
#include "playtest/session.h"
#include "runtime/render/offscreenRenderer.h"

namespace wz {

// The window of every picture.
inline constexpr PixelSize kWindow{1024, 768};
// Of a picture, for its median time.
inline constexpr int kRuns = 41;

// Stops the bench when the session's log holds an error line, or a text or sound was missing.
void failOnErrors(const Session& session, std::string_view doing);

// Each is called in main.cpp.

// The puzzle with the most moving pieces, and of those the one with the most bodies.
GameStart findBusiestLevel();
// The chain of the most levels.
GameStart findLongestChain();
// The wall time of every tick that plays the first puzzle of each session's game by its solution, in microseconds.
std::vector<double> puzzleTicks(const SessionDef& def, int plays);

// The median time of a picture against that of `fill_ms`'s, the two drawn in turns, so that other work on the machine
// slows both alike.
double frameVsFill(OffscreenRenderer& renderer, Runtime& runtime);

// `fill_ms`: six blended, textured layers over all of 1024 x 768, the floor that frame times are compared with.
void measureFill(Report& report);
// `sprites_draw_calls`, `sprites_frame_ms`, `sprites_tick_us`: 2,000 playing sprites of one sheet.
void measureSprites(Report& report);
// `tick_p99_us` while its solution is played, `draw_calls` and `frame_vs_fill` of its picture.
void measureLevel(Report& report, const GameStart& level);
// The same three figures, named `menu_...`, for the fullest menu while its rows are swiped.
void measureMenu(Report& report);
// `speed_vs_real_time`, `long_vs_short_chain` and `chapter_load_ms`.
void measureChains(Report& report, const GameStart& longest);
// `start_ms`: from starting the game's program to its first picture of the home screen, less the splash.
void measureStart(Report& report);
// `rss_mib`: the peak of a process that shows the level.
void measurePeakMemory(Report& report, const GameStart& level);
// `growth_mib`: over 50 rounds of entering a game from the castles and leaving it.
void measureGrowth(Report& report);

}  // namespace wz
