#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "levels/chainText.h"
#include "levels/chapterTable.h"
#include "levels/elementDictionary.h"
#include "levels/legend.h"
#include "levels/levelSketch.h"

namespace wz {

// Reads the text of one level into a chapter table. What the top of the file sets holds for every level, so the reader
// that has read it is copied for each of them.
class LevelReader {
 public:
  LevelReader(ChapterTable& table, const ElementDictionary& dictionary, int chapter);

  void readPreamble(std::span<const TextLine> lines);
  // Appends the level with its candidates and its dragon, and answers what is left for the masonry to decide.
  LevelSketch readLevel(const LevelText& text);

 private:
  using Words = std::span<const std::string_view>;
  enum class Layer { play, decoration };
  // Wherever they stand, settings are read before the pictures and details after them.
  enum class Stage { setting, detail };
  struct Keyword {
    std::string_view word;
    Stage stage;
    std::size_t fewestWords;
    std::size_t mostWords;
    std::string_view usage;
    void (LevelReader::*read)(Words);
  };

  static const Keyword* findKeyword(const TextLine& line);
  void readStage(std::span<const TextLine> lines, Stage stage);
  void readHeading(const LevelText& text);
  void checkLevel();

  void readLegend(Words words);
  void readStyle(Words words);
  void readDressing(Words words);
  void readAt(Words words);
  void readSun(Words words);
  void readDragon(Words words);
  void readTrack(Words words);
  void readRacksCanActivateGears(Words words);
  void readSolution(Words words);
  void readTrap(Words words);
  static std::string textOf(Words words);

  void readPicture(std::span<const TextLine> lines);
  void measurePicture(std::span<const TextLine* const> rows);
  void readRow(Words layers, int row);
  void placeSymbol(char symbol, Cell cell, Layer layer);
  void placeWord(std::string_view word, Cell cell, Layer layer);
  bool placeMark(std::string_view word, Cell cell);
  void placeEntry(const CellInfo& entry, Cell cell, Layer layer);

  std::optional<CellInfo> lookUp(std::string_view word);
  std::optional<Cell> readCell(std::string_view word);
  void fault(std::string reason);

  ChapterTable& table_;
  const ElementDictionary& dictionary_;
  int chapter_;
  Legend legend_ = standardLegend();
  LevelSketch sketch_;
  LevelTable level_;
  int levelNum_ = 0;
  int line_ = 0;  // the one being read
  bool hasStart_ = false;
};

}  // namespace wz
