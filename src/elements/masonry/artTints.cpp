/*
 * Looks up the colour for a picture frame in a given chapter. The rows sit in a table that is
 * built on first use and then searched from the top by artTint, so their order is part of the
 * data.
 */
#include "elements/masonry/artTints.h"

#include <vector>

#include "foundation/common/numbers.h"

namespace wz {
namespace {

using Frames = std::vector<std::string_view>;

// Marks a row that applies whatever the chapter is.
constexpr int kEveryChapter = 0;

struct Tint {
  int chapter;
  Frames frames;
  int red, green, blue;
};

// The first row that fits counts, so exceptions come before their set.
const std::vector<Tint>& tints() {
  // These sets are shared by the rows of several chapters. The views they hold point at string
  // literals, which last as long as the program.
  static const Frames lines{"block_double_line", "block_double", "block_lines",
                            "block_single_line", "corner_lines", "block_towerline1"};
  static const Frames smudges{"block_smudge1", "smudge_lines", "brick_lines1",
                              "brick_lines2",  "brick_lines3", "block_base"};
  static const Frames backBricks{"back_brick2rows",   "back_brick3rows",  "back_brick3rows_90", "back_brick1row",
                                 "back_brick5x3rows", "back_brickSquare", "back_brickTall",     "back_bricksinglecell"};
  static const Frames chamber{"chamber_back_bricks"};
  // In chapter 4 block_towerline1 has its own row and is also in lines. Its row comes first, so it
  // gets 240, 217, 189; placed below lines it would never be reached.
  static const std::vector<Tint> table{
      {1, lines, 248, 206, 120},
      {1, smudges, 248, 206, 120},
      {1, backBricks, 151, 117, 48},
      {1, chamber, 151, 117, 48},

      {2, lines, 254, 186, 221},
      {2, smudges, 189, 106, 145},
      {2, backBricks, 99, 50, 77},
      {2, chamber, 86, 41, 65},

      {3, lines, 0, 208, 180},
      {3, smudges, 0, 189, 153},
      {3, backBricks, 0, 74, 64},
      {3, chamber, 0, 64, 60},

      {4, {"block_towerline1"}, 240, 217, 189},
      {4, lines, 255, 199, 169},
      {4, {"block_smudge1"}, 228, 102, 60},
      {4, smudges, 255, 163, 113},
      {4, backBricks, 104, 57, 51},
      {4, chamber, 70, 45, 45},

      {5, lines, 255, 217, 220},
      {5, {"block_smudge1"}, 255, 207, 214},
      {5, {"smudge_lines"}, 255, 231, 227},
      {5, {"brick_lines1", "brick_lines2", "brick_lines3"}, 210, 157, 171},
      {5, {"block_base"}, 233, 158, 164},
      {5, backBricks, 128, 67, 89},
      {5, chamber, 101, 24, 51},

      {6, {"block_towerline1", "corner_lines"}, 214, 175, 160},
      {6, lines, 255, 106, 105},
      {6, smudges, 255, 148, 144},
      {6, {"Columntopedge_mid", "Column_botedge"}, 255, 148, 144},
      {6, backBricks, 98, 30, 51},
      {6, chamber, 72, 21, 35},

      {kEveryChapter, {"block_smudge2"}, 47, 47, 47},
  };
  return table;
}

}  // namespace

Color artTint(int chapter, std::string_view frame) {
  for (const Tint& tint : tints()) {
    const bool applies = tint.chapter == chapter || tint.chapter == kEveryChapter;
    if (applies && existsInTable(tint.frames, frame)) return convertColorFrom255(tint.red, tint.green, tint.blue);
  }
  // No row fits, as for a column frame outside chapter 6: the caller gets a default Color.
  return {};
}

}  // namespace wz
