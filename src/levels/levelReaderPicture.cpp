// A level's pictures: the first word of each row is the play layer, any further words are decoration.
#include <fmt/format.h>

#include <algorithm>

#include "levels/levelReader.h"

namespace wz {
namespace {

// Ties a legend word to the kind of collectible that may be drawn for a cell. The side defaults to
// right, so sweets and bats are stored with that side too.
struct CandidateMark {
  std::string_view word;
  CollectibleKind kind;
  Side side = Side::right;
};

constexpr CandidateMark kCandidateMarks[]{{"sweet", CollectibleKind::sweets},
                                          {"spiderLeft", CollectibleKind::spiders, Side::left},
                                          {"spiderRight", CollectibleKind::spiders},
                                          {"bat", CollectibleKind::bats}};

// Earth of the type "emptyBody" does not count here, so placeEntry never lets it take the place of
// plain earth. The test in masonry's fillOf draws the same line, and the two have to agree.
bool isVisibleEarth(const CellInfo& entry) { return entry.bl == ElementKind::earth && entry.type != "emptyBody"; }

}  // namespace

// Lines that start with no keyword are taken as the rows from top to bottom, and each must hold at
// least one word. Measuring comes first, because both the size of the grid and hasCell depend on
// the numbers that it stores in level_.
void LevelReader::readPicture(std::span<const TextLine> lines) {
  std::vector<const TextLine*> rows;
  for (const TextLine& line : lines) {
    if (!findKeyword(line)) rows.push_back(&line);
  }
  measurePicture(rows);
  // The grid takes its size from level_ and not from the picture, so a puzzle that is a row short
  // still has a full grid, with its last row empty.
  level_.grid.assign(level_.numRows, std::vector<CellEntries>(level_.numColumns + level_.dummyColumns));
  // Rows beyond the grid are skipped, since measurePicture has already reported them, and missing
  // ones are not asked for.
  for (int row = 1; row <= std::min(level_.numRows, static_cast<int>(rows.size())); ++row) {
    const TextLine& line = *rows[row - 1];
    line_ = line.number;
    const std::size_t width = rows.front()->words.front().size();
    if (line.words.front().size() != width) {
      fault(fmt::format("this row has {} cells, but the first has {}", line.words.front().size(), width));
    }
    readRow(line.words, row);
  }
}

// A size that is refused leaves the old value in level_, so reading can go on and find further
// faults in the same level.
void LevelReader::measurePicture(std::span<const TextLine* const> rows) {
  // Without a picture there is no row to name, so the heading's line stands in for it.
  line_ = level_.line;
  if (rows.empty()) return fault("the level has no picture");
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front()->words.front().size());

  if (height > kMaxRows) {
    // This is the first row too many. A misspelt keyword is gathered as a row and can cause this,
    // which is why the message quotes the line's first word.
    line_ = rows[kMaxRows]->number;
    fault(
        fmt::format("a level has at most {} rows, and \"{}\" is no keyword", kMaxRows, rows[kMaxRows]->words.front()));
  } else if (level_.isRunner) {
    level_.numRows = height;
  } else if (height < kMaxRows) {
    fault(fmt::format("a puzzle has {} rows, not {}", kMaxRows, height));
  }

  line_ = rows.front()->number;
  if (level_.isRunner) {
    if (width < kMinRunnerColumns || width > kMaxColumns) {
      return fault(fmt::format("a runner has {} to {} columns, not {}", kMinRunnerColumns, kMaxColumns, width));
    }
    level_.numColumns = width;
  } else if (width == kMaxColumns + kDummyColumns) {
    // The dummy columns are counted apart and numColumns stays as it is. hasCell adds the two,
    // while placeMark compares with numColumns alone.
    level_.dummyColumns = kDummyColumns;
  } else if (width != kMaxColumns) {
    fault(fmt::format("a puzzle has {} or {} columns, not {}", kMaxColumns, kMaxColumns + kDummyColumns, width));
  }
}

// Each word starts again at column 1. In a row "abc xy", x decorates the cell of a and y that of
// b, while c has no decoration.
void LevelReader::readRow(Words layers, int row) {
  Layer layer = Layer::play;
  for (const std::string_view symbols : layers) {
    if (symbols.size() > layers.front().size()) fault("the decoration is wider than the level");
    // The check with hasCell drops symbols beyond the grid, which at() would index without
    // looking.
    for (int column = 1; column <= static_cast<int>(symbols.size()) && level_.hasCell(row, column); ++column) {
      placeSymbol(symbols[column - 1], {row, column, levelNum_}, layer);
    }
    layer = Layer::decoration;
  }
}

void LevelReader::placeSymbol(char symbol, Cell cell, Layer layer) {
  const auto meaning = legend_.find(symbol);
  if (meaning == legend_.end())
    return fault(fmt::format("'{}' in column {} is not in the legend", symbol, cell.column));
  // The words are placed in the legend's order, which is also the order in which ordinary entries
  // end up in the cell.
  for (const std::string_view word : meaning->second) placeWord(word, cell, layer);
}

// Words for masonry only leave a note in the sketch, and those found by lookUp become entries in
// the grid. A cell with neither "wall" nor "sky" keeps backWall absent, so that the dressing
// decides.
void LevelReader::placeWord(std::string_view word, Cell cell, Layer layer) {
  CellSketch& sketch = sketch_.at(cell.row, cell.column);
  if (word == "air" || placeMark(word, cell)) return;
  if (word == "wall" || word == "sky") {
    sketch.backWall = word == "wall";
  } else if (word == "column") {
    sketch.column = true;
  } else if (word == "earth") {
    if (layer == Layer::decoration)
      return fault(fmt::format("the earth in column {} belongs in the play layer", cell.column));
    sketch.plainEarth = true;
  } else if (const auto entry = lookUp(word)) {
    // The corner itself is still placed below. Masonry swaps it for this floored piece if the cell
    // above turns out to be open.
    if (word == "cornerLeft") sketch.floorOnTop = sketch_.style.cornerLeftFloor;
    if (word == "cornerRight") sketch.floorOnTop = sketch_.style.cornerRightFloor;
    placeEntry(*entry, cell, layer);
  }
}

// Answers whether the word is a mark, not whether it was accepted. A refused mark is still true,
// so placeWord does not go on to look it up as an element.
bool LevelReader::placeMark(std::string_view word, Cell cell) {
  const auto* mark = std::find_if(std::begin(kCandidateMarks), std::end(kCandidateMarks),
                                  [&](const CandidateMark& candidate) { return candidate.word == word; });
  const bool isCandidate = mark != std::end(kCandidateMarks);
  if (!isCandidate && word != "start") return false;

  if (cell.column > level_.numColumns) {
    fault(fmt::format("the {} in column {} lies in the dummy columns", word, cell.column));
  } else if (isCandidate) {
    table_.possible[mark->kind].push_back({cell, mark->side});
  } else if (hasStart_) {
    fault("the level already has a start cell");
  } else {
    // The first start cell is kept, and a second one is only reported.
    level_.charInitCell = cell;
    hasStart_ = true;
  }
  return true;
}

void LevelReader::placeEntry(const CellInfo& entry, Cell cell, Layer layer) {
  CellSketch& sketch = sketch_.at(cell.row, cell.column);
  CellEntries& entries = level_.at(cell.row, cell.column);
  // A chosen piece of earth replaces the plain one, even from the decoration layer, as the cell
  // stays earth either way. Clearing the flag keeps masonry from adding its own piece, and the
  // front is where masonry would have put it.
  if (isVisibleEarth(entry) && sketch.plainEarth) {
    sketch.plainEarth = false;
    entries.insert(entries.begin(), entry);
    return;
  }
  if (layer == Layer::decoration && entry.bl != ElementKind::ornamentPassThrough) {
    return fault(
        fmt::format("\"{}\" in column {} would change the play, so it is no decoration", entry.name, cell.column));
  }
  // A back wall that the author picked is not hidden behind an automatic one.
  if (entry.bl == ElementKind::ornamentPassThrough && entry.sortDepth == 1 && !sketch.backWall) sketch.backWall = false;
  // If a puzzle has several gates, the last one read becomes the exit.
  if (entry.bl == ElementKind::gate && !level_.isRunner) level_.exitCell = cell;
  entries.push_back(entry);
}

}  // namespace wz
