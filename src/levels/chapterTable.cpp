/*
 * Turns a chain's text into its table: the text is split, each level is read into a table and a
 * sketch, and the masonry is then laid across the whole chain. The steps of buildTable keep a
 * fixed order, because each one works on what the earlier ones left in the levels.
 */
#include "levels/chapterTable.h"

#include <algorithm>
#include <array>

#include "levels/chainGeometry.h"
#include "levels/levelReader.h"
#include "levels/masonry.h"

namespace wz {
namespace {

// Open sky will do for scenery, so a puzzle need not draw dummy columns that hold nothing.
void addMissingDummyColumns(std::vector<LevelTable>& levels) {
  int levelNum = 0;
  for (LevelTable& level : levels) {
    // Looks at the side of the next level too, so all levels must have been read.
    if (!needsDummyColumns(levels, ++levelNum)) continue;
    level.dummyColumns = kDummyColumns;
    // Drawn cells stay, and new ones up to column 13 are air.
    for (auto& row : level.grid) row.resize(kMaxColumns + kDummyColumns);
  }
}

void emptyLevelsBefore(std::vector<LevelTable>& levels, int startLevel) {
  int levelNum = 0;
  for (LevelTable& level : levels) {
    if (++levelNum >= startLevel) break;
    level.isEmpty = true;
    level.grid = {};
    level.dummyColumns = 0;
    level.exitCell.reset();
  }
}

}  // namespace

std::string_view toString(DragonLook look) {
  // In the order of DragonLook. A look added at the end must also replace tailAllRight in the
  // size.
  static constexpr std::array<std::string_view, static_cast<std::size_t>(DragonLook::tailAllRight) + 1> kNames{
      "dragon_head_left",     "dragon_head_right",        "dragon_tail_top_left", "dragon_tail_top_right",
      "dragon_tail_onlyedge", "dragon_tail_top_mid_left", "dragon_tail_all_left", "dragon_tail_all_right"};
  return kNames[static_cast<std::size_t>(look)];
}

ChapterTable buildTable(std::string_view text, const BuildTableRequest& request) {
  const ChainText chain = splitChain(text);
  const ElementDictionary dictionary(request.platform);
  ChapterTable table;
  if (chain.levels.empty()) table.faults.push_back({1, "the chain has no levels"});

  LevelReader reader(table, dictionary, request.chapter);
  reader.readPreamble(chain.preamble);
  std::vector<LevelSketch> sketches;
  // Each level gets a fresh copy of the reader as the preamble left it, so what one level changes
  // in its copy does not reach the next.
  for (const LevelText& level : chain.levels) sketches.push_back(LevelReader(reader).readLevel(level));

  addMissingDummyColumns(table.levels);
  layMasonry(table.levels, sketches, dictionary);
  // Comes last, so that the masonry is laid while every level still has its grid.
  emptyLevelsBefore(table.levels, request.startLevel);
  std::stable_sort(table.faults.begin(), table.faults.end(),
                   [](const auto& a, const auto& b) { return a.line < b.line; });
  return table;
}

std::vector<bool> readRunnerFlags(std::string_view text) {
  std::vector<bool> flags;
  for (const LevelText& level : splitChain(text).levels) flags.push_back(level.isRunner);
  return flags;
}

}  // namespace wz
