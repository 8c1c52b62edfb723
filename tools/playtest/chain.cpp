/*
 * Prints one chain's parsed table as a single line of JSON and reports the faults that the rules
 * find in it. chainCommand reads the file through a session and builds the table, and the describe
 * functions turn it into JSON from the outside in. The JSON goes to the standard output and the
 * faults to the standard error, so the output can be piped on as it is.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "levels/chainRules.h"
#include "levels/levels.h"
#include "playtest/commands.h"

namespace wz {
namespace {

using Json = nlohmann::ordered_json;

// Three levels of arrays: rows, cells, and the names in a cell. An empty cell stays as an empty
// array, so the columns keep their places.
Json describeGrid(const LevelTable& level) {
  Json rows = Json::array();
  for (const auto& row : level.grid) {
    Json& cells = rows.emplace_back(Json::array());
    for (const CellEntries& entries : row) {
      Json& names = cells.emplace_back(Json::array());
      for (const CellInfo& entry : entries) names.push_back(entry.name);
    }
  }
  return rows;
}

Json describeLevel(const LevelTable& level) {
  // A braced list whose items are all pairs that start with a string becomes an object; the cell's
  // two numbers become an array.
  return {{"isRunner", level.isRunner},
          {"side", toString(level.side)},
          {"offset", level.offset},
          {"charInitCell", {level.charInitCell.row, level.charInitCell.column}},
          {"grid", describeGrid(level)}};
}

Json describeCandidates(const ChapterTable& table, CollectibleKind kind) {
  Json list = Json::array();
  for (const auto& [cell, side] : table.possible[kind]) {
    Json& item = list.emplace_back(Json::array({cell.levelNum, cell.row, cell.column}));
    // Only spiders carry a side, as a fourth item: [2, 3, 5, "l"] is level 2, row 3, column 5,
    // left.
    if (kind == CollectibleKind::spiders) item.push_back(side == Side::left ? "l" : "r");
  }
  return list;
}

Json describeDragon(const DragonData& dragon) {
  return {{"l", dragon.cell.levelNum},
          {"r", dragon.cell.row},
          {"c", dragon.cell.column},
          {"name", toString(dragon.name)},
          {"depth", dragon.depth == DragonDepth::front ? "front" : "back"},
          {"neck", dragon.neck ? "true" : "false"}};
}

Json describeChain(const ChapterTable& table) {
  Json chain;
  // Set even when no level follows, since an untouched value would print as null instead of [].
  chain["levels"] = Json::array();
  for (const LevelTable& level : table.levels) chain["levels"].push_back(describeLevel(level));
  for (const CollectibleKind kind : kCollectibleKinds) {
    chain[fmt::format("possible_{}", toString(kind))] = describeCandidates(table, kind);
  }
  chain["dragons"] = Json::array();
  for (const DragonData& dragon : table.dragons) chain["dragons"].push_back(describeDragon(dragon));
  return chain;
}

}  // namespace

bool chainCommand(Words& words, const SessionDef& def) {
  const GameStart chain = takeChain(words);
  words.expectEnd();

  Session session(def);
  const std::string file = Levels::chainFileName(chain.difficulty, chain.chapter);
  // A file that yields no text is treated as an empty one, so the table is still built, printed
  // and checked.
  const ChapterTable table = buildTable(session.runtime().files().read(file).value_or(""), {.chapter = chain.chapter});
  fmt::print("{}\n", describeChain(table).dump());

  const std::vector<TableFault> faults = checkChain(table);
  for (const TableFault& fault : faults) fmt::print(stderr, "{}:{}: {}\n", file, fault.line, fault.reason);
  return faults.empty() && session.errors().empty();
}

}  // namespace wz
