#include "levels/legend.h"

namespace wz {

// Keep docs/levels.md in step.
Legend standardLegend() {
  return {
      // clang-format off
      {'.', {"air"}},          {'@', {"start"}},
      // Masonry.
      {'#', {"earth"}},        {'w', {"window"}},       {'d', {"ornament"}},      {'p', {"pattern"}},
      {'k', {"bricks"}},       {'T', {"tower"}},        {'W', {"wideTower"}},     {'_', {"emptyBody"}},
      {'F', {"cornerLeft"}},   {'7', {"cornerRight"}},  {'/', {"slopeUp"}},       {'\\', {"slopeDown"}},
      // Ways in and out.
      {'K', {"key"}},          {'G', {"gate"}},         {'E', {"entrance"}},      {'D', {"bridge_entrance"}},
      {'=', {"bridge"}},
      // Machines. A rack's second cell may be drawn, to show its length.
      {'O', {"gear"}},         {'+', {"nail"}},         {'!', {"lever"}},
      {'L', {"nailL"}},        {'R', {"nailR"}},        {'l', {"nailL_c"}},       {'r', {"nailR_c"}},
      {'H', {"rackHor"}},      {'h', {"air"}},          {'V', {"rackVer"}},       {'v', {"air"}},
      {'[', {"hatchLClosed"}}, {']', {"hatchRClosed"}}, {'{', {"hatchLOpen"}},    {'}', {"hatchROpen"}},
      // Things to move, and creatures.
      {'C', {"chest"}},        {'U', {"harp"}},         {'Z', {"croc"}},          {'P', {"potion"}},
      {'M', {"mirror:45"}},    {'N', {"mirror:-45"}},   {'B', {"ghost"}},
      // Candidates.
      {'*', {"sweet"}},        {'<', {"spiderLeft"}},   {'>', {"spiderRight"}},   {'b', {"bat"}},
      // Scenery.
      {':', {"wall"}},         {',', {"sky"}},          {'|', {"column"}},        {'i', {"lamp"}},
      {'%', {"back_brick3rows"}},                       {'~', {"block_smudge1"}},
      // clang-format on
  };
}

}  // namespace wz
