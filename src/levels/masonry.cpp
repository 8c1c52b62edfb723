#include "levels/masonry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "levels/chainGeometry.h"
#include "levels/elementDictionary.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

// A gap in the masonry up to this wide is a shaft or a gear's socket, and gets a back wall even without a roof.
constexpr int kWidestShaft = 2;

// Ordered by how much of the cell is taken.
enum class Fill { outside, open, piece, earth };

Fill fillOf(const CellEntries& entries, const CellSketch& sketch) {
  const CellInfo* earth = findEntry(entries, ElementKind::earth);
  if (sketch.plainEarth || (earth && earth->type != "emptyBody")) return Fill::earth;
  return findEntry(entries, ElementKind::ornamentSolid) ? Fill::piece : Fill::open;
}

// By row and column in the whole chain.
using ChainFills = std::map<std::pair<int, int>, Fill>;

template <typename Visit>
void forEachCell(const LevelTable& level, Visit visit) {
  for (int row = 1; row <= level.numRows; ++row) {
    for (int column = 1; level.hasCell(row, column); ++column) visit(row, column);
  }
}

// Finishes one level.
struct Mason {
  LevelTable& level;
  const LevelSketch& sketch;
  LevelOrigin origin;
  const ChainFills& fills;
  const ElementDictionary& dictionary;

  Fill fill(int row, int column) const {
    const auto found = fills.find({origin.rows + row, origin.columns + column});
    return found == fills.end() ? Fill::outside : found->second;
  }

  CellInfo entry(std::string_view name) const { return dictionary.find(name).value().info; }

  // Looks random, but depends on the cell's place alone.
  std::size_t scatter(int row, int column) const {
    const auto place =
        static_cast<std::uint32_t>(origin.rows + row) << 16 ^ static_cast<std::uint32_t>(origin.columns + column);
    return static_cast<std::size_t>(Random(place).range(0, 255));
  }

  // Windows and ornaments keep to every other cell, so that no two touch.
  std::string_view thickWall(int row, int column) const {
    const CastleStyle& style = sketch.style;
    const bool underButton = row == 1 && (column == 1 || column == kMaxColumns);
    if (sketch.dressing == Dressing::bare || underButton) return style.fill;
    const std::size_t pick = scatter(row, column);
    if ((row + column) % 2 == 1) return pick % 3 == 0 ? style.bricks : style.fill;
    const std::array choices{style.window, style.window, style.ornament, style.fill, style.fill};
    return choices[pick % choices.size()];
  }

  std::string_view earth(int row, int column) const {
    const bool openAbove = fill(row - 1, column) <= Fill::open;
    const Fill below = fill(row + 1, column);
    const bool openBelow = below == Fill::open || below == Fill::piece;
    if (openBelow) return openAbove ? sketch.style.ledge : sketch.style.underside;
    if (!openAbove) return thickWall(row, column);
    return scatter(row, column) % 4 == 0 ? sketch.style.floor2 : sketch.style.floor;
  }

  // How many cells away the row's next earth lies to the left (-1) or right (1); 0 when there is none.
  int earthTowards(int row, int column, int way) const {
    for (int step = 1; level.hasCell(row, column + step * way); ++step) {
      if (fill(row, column + step * way) == Fill::earth) return step;
    }
    return 0;
  }

  bool isInShaft(int row, int column) const {
    const int left = earthTowards(row, column, -1);
    const int right = earthTowards(row, column, 1);
    return left > 0 && right > 0 && left + right - 1 <= kWidestShaft;
  }

  // Whether masonry, or a hole in it, closes the column above or below a cell.
  bool isClosed(int row, int column, int down) const {
    for (row += down; level.hasCell(row, column); row += down) {
      if (fill(row, column) > Fill::open || isInShaft(row, column)) return true;
    }
    return false;
  }

  // What hangs in the open beneath a castle is sky.
  bool isInRoom(int row, int column) const { return isClosed(row, column, -1) && isClosed(row, column, 1); }

  bool hasBackWall(int row, int column) const {
    if (!level.hasCell(row, column) || fill(row, column) == Fill::earth) return false;
    if (const auto drawn = sketch.at(row, column).backWall) return *drawn;
    if (sketch.dressing != Dressing::roofed) return sketch.dressing == Dressing::indoors;
    return isInRoom(row, column) || isInShaft(row, column);
  }

  std::string_view backWall(int row, int column) const {
    const bool underSky = row > 1 && fill(row - 1, column) == Fill::open && !hasBackWall(row - 1, column);
    return underSky && !isInShaft(row, column) ? sketch.style.backWallTop : sketch.style.backWall;
  }

  // A run of column cells is covered from the top with the tallest pieces that fit.
  void raiseColumns(int column) const {
    const auto& pieces = sketch.style.columns;
    const int tallest = static_cast<int>(std::find(pieces.begin(), pieces.end(), "") - pieces.begin());
    for (int row = 1, height = 0; row <= level.numRows; row += std::max(height, 1)) {
      height = 0;
      while (height < tallest && row + height <= level.numRows && sketch.at(row + height, column).column) ++height;
      if (height == 0) continue;
      const CellInfo piece = entry(pieces[height - 1]);
      const int anchorRow = row + static_cast<int>(piece.anchorY * static_cast<float>(height));
      level.at(anchorRow, column).push_back(piece);
    }
  }

  void floorCorner(int row, int column) const {
    const std::string_view floored = sketch.at(row, column).floorOnTop;
    if (floored.empty() || fill(row - 1, column) > Fill::open) return;
    for (CellInfo& piece : level.at(row, column)) {
      if (piece.bl == ElementKind::ornamentSolid) piece = entry(floored);
    }
  }

  void finish() const {
    forEachCell(level, [&](int row, int column) {
      floorCorner(row, column);
      CellEntries& entries = level.at(row, column);
      if (sketch.at(row, column).plainEarth) entries.insert(entries.begin(), entry(earth(row, column)));
      if (hasBackWall(row, column)) entries.insert(entries.begin(), entry(backWall(row, column)));
    });
    for (int column = 1; level.hasCell(1, column); ++column) raiseColumns(column);
  }
};

}  // namespace

void layMasonry(std::span<LevelTable> levels, std::span<const LevelSketch> sketches,
                const ElementDictionary& dictionary) {
  const std::vector<LevelOrigin> origins = levelOrigins(levels);
  ChainFills fills;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    forEachCell(levels[i], [&](int row, int column) {
      Fill& fill = fills[{origins[i].rows + row, origins[i].columns + column}];
      fill = std::max(fill, fillOf(levels[i].at(row, column), sketches[i].at(row, column)));
    });
  }
  for (std::size_t i = 0; i < levels.size(); ++i) Mason{levels[i], sketches[i], origins[i], fills, dictionary}.finish();
}

}  // namespace wz
