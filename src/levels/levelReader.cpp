// A level's heading and its keyword lines. Its pictures are read in levelReaderPicture.cpp.
#include "levels/levelReader.h"

#include <fmt/format.h>

#include <utility>

namespace wz {
namespace {

// Stands in for "no upper limit" in the keyword table, yet it is a real bound: a line of 1001
// words would be refused.
constexpr std::size_t kAnyNumber = 1000;
// Applies in both directions, so offsets from -99 to 99 are accepted.
constexpr int kMaxOffset = 99;

// The enumerator whose `toString` is the word.
template <typename Enum>
std::optional<Enum> parseWord(std::string_view word, Enum last) {
  // Relies on the enumerators running from 0 to `last` without gaps. Callers pass the highest one,
  // and an enumerator added after it would not be found until the calls are updated.
  for (int value = 0; value <= static_cast<int>(last); ++value) {
    if (toString(static_cast<Enum>(value)) == word) return static_cast<Enum>(value);
  }
  return std::nullopt;
}

}  // namespace

// The sketch starts with the chapter's own castle style, and style lines then replace single roles
// in it.
LevelReader::LevelReader(ChapterTable& table, const ElementDictionary& dictionary, int chapter)
    : table_(table), dictionary_(dictionary), chapter_(chapter), sketch_{.style = castleStyle(chapter)} {}

// Null means that the line opens with no keyword, as the rows of a picture do, so it is up to the
// caller whether that is a fault.
const LevelReader::Keyword* LevelReader::findKeyword(const TextLine& line) {
  using enum Stage;
  // The two counts include the keyword itself: "sun" takes exactly 3 words, the keyword, a column
  // and an angle. The readers index their words on the strength of the lower count, so lowering it
  // here means adding a check there. The usage text is only shown in the fault for a wrong count.
  static constexpr Keyword kKeywords[]{
      {"legend", setting, 3, kAnyNumber, " CHARACTER WORD...", &LevelReader::readLegend},
      {"style", setting, 3, 3, " ROLE ENTRY", &LevelReader::readStyle},
      {"indoors", setting, 1, 1, "", &LevelReader::readDressing},
      {"outdoors", setting, 1, 1, "", &LevelReader::readDressing},
      {"roofed", setting, 1, 1, "", &LevelReader::readDressing},
      {"bare", setting, 1, 1, "", &LevelReader::readDressing},
      {"at", detail, 3, kAnyNumber, " ROW,COLUMN WORD...", &LevelReader::readAt},
      {"sun", detail, 3, 3, " COLUMN DEGREES", &LevelReader::readSun},
      {"dragon", detail, 4, 5, " ROW,COLUMN LOOK front|back [neck]", &LevelReader::readDragon},
      {"char2Track", detail, 2, kAnyNumber, " ROW,COLUMN...", &LevelReader::readTrack},
      {"racksCanActivateGears", detail, 1, 1, "", &LevelReader::readRacksCanActivateGears},
      {">", detail, 2, kAnyNumber, " MOVE", &LevelReader::readSolution},
      {"trap", detail, 2, kAnyNumber, " MOVE [; MOVE]...", &LevelReader::readTrap},
  };
  for (const Keyword& keyword : kKeywords) {
    if (keyword.word == line.words.front()) return &keyword;
  }
  return nullptr;
}

void LevelReader::readPreamble(std::span<const TextLine> lines) {
  readStage(lines, Stage::setting);
  // The second pass reports what the first one skipped. A setting with a wrong number of words was
  // already reported there and is not reported again.
  for (const TextLine& line : lines) {
    line_ = line.number;
    const Keyword* keyword = findKeyword(line);
    if (!keyword || keyword->stage != Stage::setting) fault("this belongs under a heading such as \"1 runner\"");
  }
}

// The stages run over the same body in a fixed order, wherever the lines stand in it. Settings
// come first so that the picture is read with the final legend and style; details come last
// because they name cells, which `readCell` checks against the level.
LevelSketch LevelReader::readLevel(const LevelText& text) {
  // Levels count from 1: with four already in the table, this is level 5.
  levelNum_ = static_cast<int>(table_.levels.size()) + 1;
  readHeading(text);
  readStage(text.body, Stage::setting);
  readPicture(text.body);
  readStage(text.body, Stage::detail);
  // Must precede the push, since it takes the last level in the table for the previous one.
  checkLevel();
  table_.levels.push_back(std::move(level_));
  return sketch_;
}

void LevelReader::readStage(std::span<const TextLine> lines, Stage stage) {
  for (const TextLine& line : lines) {
    const Keyword* keyword = findKeyword(line);
    // Lines of the other stage and lines without a keyword are passed over silently here.
    if (!keyword || keyword->stage != stage) continue;
    line_ = line.number;
    if (line.words.size() < keyword->fewestWords || line.words.size() > keyword->mostWords) {
      fault(fmt::format("expected \"{}{}\"", keyword->word, keyword->usage));
    } else {
      (this->*keyword->read)(line.words);
    }
  }
}

// [NUMBER] puzzle|runner [SIDE [OFFSET]]
void LevelReader::readHeading(const LevelText& text) {
  // The heading's line is also kept in the level, so that `checkLevel` can report against it after
  // `line_` has moved on.
  line_ = level_.line = text.heading.number;
  level_.isRunner = text.isRunner;
  level_.charInitCell.levelNum = levelNum_;
  Words words = text.heading.words;
  // The number is optional and only checked. A wrong one is reported, but the level keeps the
  // number given by its position.
  if (const auto number = parseInt(words.front())) {
    if (*number != levelNum_) fault(fmt::format("this is level {}, not {}", levelNum_, *number));
    words = words.subspan(1);
  }
  // Only the first level may leave out its side.
  if (words.size() == 1 && levelNum_ == 1) return;

  // With the number gone, "3 runner left -2" has "left" at index 1 and "-2" at index 2.
  const auto side = words.size() > 1 ? parseWord(words[1], Side::top) : std::nullopt;
  if (side) level_.side = *side;
  // A missing offset counts as 0, while an unreadable one stays empty and is reported below.
  const auto offset = words.size() > 2 ? parseInt(words[2]) : 0;
  const bool offsetIsValid = offset && *offset >= -kMaxOffset && *offset <= kMaxOffset;
  if (offsetIsValid) level_.offset = *offset;
  if (!side) fault("the side must be left, right, bottom or top");
  if (!offsetIsValid || words.size() > 3) fault("only an offset, in cells, may follow the side");
}

void LevelReader::checkLevel() {
  line_ = level_.line;
  if (!hasStart_) fault("the level has no start cell (@)");
  if (level_.isRunner) return;
  if (!level_.exitCell) fault("the puzzle has no gate (G)");
  // The number check guarantees that the table has a previous level. Runners have already
  // returned, so this refuses a puzzle that follows a puzzle on any side but the bottom.
  if (levelNum_ > 1 && !table_.levels.back().isRunner && level_.side != Side::bottom) {
    fault(
        fmt::format("Level {} must be runner, because it is on the {} of a puzzle!", levelNum_, toString(level_.side)));
  }
}

void LevelReader::readLegend(Words words) {
  if (words[1].size() != 1) return fault(fmt::format("\"{}\" is not a single character", words[1]));
  // Replaces the character's earlier meaning as a whole; the new words are not looked up here.
  legend_[words[1].front()].assign(words.begin() + 2, words.end());
}

void LevelReader::readStyle(Words words) {
  std::string_view* role = sketch_.style.findRole(words[1]);
  if (!role) return fault(fmt::format("a style has no role \"{}\"", words[1]));
  const auto entry = lookUp(words[2]);
  // `lookUp` has already reported the reason.
  if (!entry) return;
  // A role that is already filled accepts only an entry with the same `bl`; an empty role has
  // nothing to compare with.
  if (!role->empty() && dictionary_.find(*role)->info.bl != entry->bl) {
    return fault(fmt::format("\"{}\" is the wrong kind of entry for \"{}\"", words[2], words[1]));
  }
  // If the word is itself a role, its present entry is copied, so a later change to that role does
  // not carry over. The style holds views, so the text of the level must outlive the sketch.
  const std::string_view* otherRole = sketch_.style.findRole(words[2]);
  *role = otherRole ? *otherRole : words[2];
}

void LevelReader::readDressing(Words words) {
  static constexpr std::pair<std::string_view, Dressing> kDressings[]{{"roofed", Dressing::roofed},
                                                                      {"indoors", Dressing::indoors},
                                                                      {"outdoors", Dressing::outdoors},
                                                                      {"bare", Dressing::bare}};
  for (const auto& [word, dressing] : kDressings) {
    // A later dressing line overrides an earlier one.
    if (word == words.front()) sketch_.dressing = dressing;
  }
}

void LevelReader::readAt(Words words) {
  const auto cell = readCell(words[1]);
  if (!cell) return;
  for (const std::string_view word : words.subspan(2)) {
    // One character is read as a symbol, anything longer as a word, in the order written.
    if (word.size() == 1) {
      placeSymbol(word.front(), *cell, Layer::play);
    } else {
      placeWord(word, *cell, Layer::play);
    }
  }
}

void LevelReader::readSun(Words words) {
  const auto column = parseInt(words[1]);
  const auto angle = parseInt(words[2]);
  if (level_.isRunner) return fault("only a puzzle can have a sun");
  if (!column || *column < 1 || *column > kMaxColumns || !angle)
    return fault("the sun needs a column of the grid and an angle");
  level_.sun = Sun{.column = *column, .angle = static_cast<float>(*angle)};
}

void LevelReader::readDragon(Words words) {
  const auto cell = readCell(words[1]);
  if (!cell) return;
  // The file gives the look without the "dragon_" prefix that the enumerators' names carry.
  const auto look = parseWord(fmt::format("dragon_{}", words[2]), DragonLook::tailAllRight);
  if (!look) return fault(fmt::format("no dragon looks like \"{}\"", words[2]));
  if (words[3] != "front" && words[3] != "back") return fault("a dragon is either front or back");
  const bool neck = words.size() > 4;
  if (neck && words[4] != "neck") return fault("only \"neck\" may follow a dragon's depth");
  // Dragons are appended level by level, so looking at the last one is enough.
  if (!table_.dragons.empty() && table_.dragons.back().cell.levelNum == levelNum_)
    return fault("the level already has a dragon");
  table_.dragons.push_back({*cell, *look, words[3] == "front" ? DragonDepth::front : DragonDepth::back, neck});
}

void LevelReader::readTrack(Words words) {
  for (const std::string_view word : words.subspan(1)) {
    // A bad cell is reported and left out, while the rest of the track keeps its order.
    if (const auto cell = readCell(word)) level_.char2Track.push_back(*cell);
  }
}

void LevelReader::readRacksCanActivateGears(Words) { level_.racksCanActivateGears = true; }

// The words as they stand in the line, with the spaces between them.
std::string LevelReader::textOf(Words words) {
  // Works only because all the words are views into the same line: the text runs from the start of
  // the first to the end of the last. The span must not be empty.
  return {words.front().data(), words.back().data() + words.back().size()};
}

void LevelReader::readSolution(Words words) { level_.solution.push_back({line_, textOf(words.subspan(1))}); }

void LevelReader::readTrap(Words words) {
  // Collected locally, so a faulty line adds no part of a trap.
  std::vector<SolutionLine> moves;
  // "trap a b ; c" yields two moves, "a b" and "c".
  for (auto move = words.begin() + 1; move != words.end();) {
    const auto end = std::find(move, words.end(), ";");
    if (move == end) return fault("a move is missing between two \";\"");
    moves.push_back({line_, textOf({move, end})});
    // Steps over the ";" but never past the end of the words.
    move = end == words.end() ? end : end + 1;
  }
  if (level_.isRunner) return fault("a runner level has nothing to lose");
  level_.traps.push_back(std::move(moves));
}

// A word is a role of the castle's style or the name of an entry.
std::optional<CellInfo> LevelReader::lookUp(std::string_view word) {
  // A role wins over an entry of the same name.
  const std::string_view* role = sketch_.style.findRole(word);
  auto entry = dictionary_.find(role ? *role : word);
  if (!entry) {
    fault(role ? fmt::format("this castle has no {}", word) : fmt::format("unknown entry \"{}\"", word));
    return std::nullopt;
  }
  // An entry without a chapter compares equal to the current one and passes, so the message below
  // can rely on the chapter being present.
  if (entry->chapter.value_or(chapter_) != chapter_) {
    fault(fmt::format("\"{}\" belongs to the castle of chapter {}", word, *entry->chapter));
    return std::nullopt;
  }
  return std::move(entry->info);
}

std::optional<Cell> LevelReader::readCell(std::string_view word) {
  if (const std::size_t comma = word.find(','); comma != std::string_view::npos) {
    const auto row = parseInt(word.substr(0, comma));
    const auto column = parseInt(word.substr(comma + 1));
    // Row comes first: "3,12" is row 3, column 12.
    if (row && column && level_.hasCell(*row, *column)) return Cell{*row, *column, levelNum_};
  }
  fault(fmt::format("\"{}\" is not a cell of this level (ROW,COLUMN)", word));
  return std::nullopt;
}

// Records the fault against the current line and lets reading go on, so one run can report
// several. Callers have to return by themselves where they cannot continue.
void LevelReader::fault(std::string reason) { table_.faults.push_back({line_, std::move(reason)}); }

}  // namespace wz
