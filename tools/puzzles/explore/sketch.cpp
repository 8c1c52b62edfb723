/*
 * Turns the text of a sketch file into Sketch values, line by line and in one pass. SketchReader
 * keeps the sketches read so far, and a line after a "sketch" line fills in the last of them, as a
 * property or, failing that, as a row of the picture. Letters become entries the moment they are
 * read, by way of names_ and the element dictionary, so a legend line has to come before the first
 * use of its letter. Faults are thrown as std::runtime_error where they are noticed; readSketches
 * adds the line number and, after the last line, checks what only a whole sketch can show.
 */
#include "puzzles/explore/sketch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "levels/elementDictionary.h"
#include "levels/legend.h"

namespace wz::puzzles {
namespace {

template <class T>
T lookUp(const std::map<std::string, T>& table, const std::string& word) {
  const auto found = table.find(word);
  if (found == table.end()) throw std::runtime_error("unknown word " + word);
  return found->second;
}

// "6" or "2-5".
std::pair<int, int> readRange(const std::string& text) {
  int first = 0;
  int last = 0;
  // Parsing stops at the first character that does not fit, so "2-5,3" gives 2 to 5, and "6,3"
  // gives 6 to 6 because only one number is filled in.
  const int numbers = std::sscanf(text.c_str(), "%d-%d", &first, &last);
  if (numbers < 1) throw std::runtime_error("expected a number in " + text);
  return {first, numbers == 2 ? last : first};
}

// Reads the likes of "chest 2-5,3 nokey": the rows come from the front of the cells and the
// columns from behind the comma, here rows 2 to 5 of column 3. Without a third word withoutKey is
// false.
Sighting readSighting(std::istream& words) {
  std::string kind, cells, flag;
  words >> kind >> cells >> flag;
  if (!pieceKindNamed(kind)) throw std::runtime_error("unknown piece " + kind);
  const auto [firstRow, lastRow] = readRange(cells);
  const auto [firstColumn, lastColumn] = readRange(cells.substr(cells.find(',') + 1));
  return {*pieceKindNamed(kind), region(firstRow, lastRow, firstColumn, lastColumn), flag == "nokey"};
}

// Uses up the rest of the line and joins the events into one set, so a word given twice changes
// nothing.
Events readEvents(std::istream& words) {
  Events events = 0;
  for (std::string word; words >> word;) {
    if (!eventNamed(word)) throw std::runtime_error("unknown event " + word);
    events |= flag(*eventNamed(word));
  }
  return events;
}

class SketchReader {
 public:
  void readLine(const std::string& line) {
    std::istringstream words(line.substr(0, line.find("//")));
    std::string word;
    if (!(words >> word)) return;
    // The raw line is kept, its // comment too, because printProposal writes these lines out again
    // above the picture, whose letters may need their legend. Ahead of the first sketch there is
    // nothing to add it to, and the line ends in the throw below.
    if (!sketches.empty() && (word == "legend" || word == "sun" || word == "racksCanActivateGears")) {
      sketches.back().levelLines.push_back(line);
    }
    if (word == "sketch") {
      words >> sketches.emplace_back().name;
      // Rows are counted afresh for each sketch, and the standard letters get back their first
      // meaning, which undoes what an earlier sketch's legend made of them.
      row_ = 0;
      for (const auto& [letter, meaning] : standardLegend()) names_[letter] = meaning.front();
    } else if (sketches.empty()) {
      throw std::runtime_error("expected a sketch");
    } else if (word == "legend") {
      char letter = 0;
      words >> letter;
      words >> names_[letter];
    } else if (!readProperty(word, words)) {
      // Whatever is no property counts as a row of the picture, so a misspelt property name is
      // reported from there.
      readRow(word);
    }
  }

  std::vector<Sketch> sketches;

 private:
  bool readProperty(const std::string& name, std::istream& words) {
    Sketch& sketch = sketches.back();
    std::string word;
    if (name == "pieces") {
      while (words >> word) sketch.items.push_back(readItem(word));
    } else if (name == "start" || name == "key" || name == "gate") {
      words >> word;
      // Goes through draw as a letter of the picture does, so that the same checks hold for both
      // ways of placing it.
      draw(name == "start" ? '@' : name == "key" ? 'K' : 'G', readSpot(word));
    } else if (name == "from") {
      words >> word;
      sketch.entry = lookUp<Side>({{"left", Side::left}, {"right", Side::right}, {"top", Side::top}}, word);
    } else if (name == "traps") {
      words >> word;
      sketch.traps = lookUp<Traps>({{"none", Traps::none}, {"some", Traps::some}}, word);
    } else if (name == "moves") {
      words >> sketch.moves;
    } else if (name == "sun") {
      Sun& sun = sketch.sun.emplace();
      words >> sun.column >> sun.angle;
    } else if (name == "racksCanActivateGears") {
      sketch.racksCanActivateGears = true;
    } else if (name == "want") {
      sketch.wanted |= readEvents(words);
      // avoided starts out as kDelicateEvents, so wanting a delicate event is what allows it.
      sketch.avoided &= ~sketch.wanted;
    } else if (name == "avoid") {
      sketch.avoided |= readEvents(words);
    } else if (name == "lost" || name == "falls") {
      (name == "lost" ? sketch.losses : sketch.falls).push_back(readSighting(words));
    } else {
      return false;
    }
    return true;
  }

  static Spot readSpot(const std::string& text) {
    const Spot spot = spotAt(readRange(text).first, readRange(text.substr(text.find(',') + 1)).first);
    if (spot == kNowhere) throw std::runtime_error(text + " is no cell");
    return spot;
  }

  // "LR" is either axle; "====" is a bridge of four planks.
  Item readItem(const std::string& word) const {
    if (word.front() == '=') return {{symbol('=')}, static_cast<int>(word.size())};
    Item item;
    for (char letter : word) item.choices.push_back(symbol(letter));
    return item;
  }

  void readRow(const std::string& letters) {
    // A row must be exactly kMaxColumns letters wide, and row_ goes up only once that holds, since
    // || stops at the first true side. Rows and columns count from 1, hence the column - 1 below.
    if (std::ssize(letters) != kMaxColumns || ++row_ > kMaxRows) throw std::runtime_error("cannot read " + letters);
    for (int column = 1; column <= kMaxColumns; ++column) draw(letters[column - 1], spotAt(row_, column));
  }

  // The start, the key and the gate may be given by a line and drawn in the picture as well; once is enough.
  void draw(char letter, Spot spot) {
    Sketch& sketch = sketches.back();
    // The cell stays open, in neither masonry nor air. Any other letter settles it: # as masonry,
    // the rest as air, even those that place an item.
    if (letter == '?') return;
    (letter == '#' ? sketch.masonry : sketch.air) |= only(spot);
    const auto drawnAlready = [&](const Item& item) {
      return item.fixedAt == spot && item.choices.size() == 1 && item.choices.front().letter == letter;
    };
    if (letter == '@') {
      // The start may be given twice as long as both name the same cell.
      if (sketch.start != kNowhere && sketch.start != spot) throw std::runtime_error("a second start");
      sketch.start = spot;
    } else if (letter != '#' && names_[letter] != "air" && std::ranges::none_of(sketch.items, drawnAlready)) {
      // "key 3,4" and a K drawn at 3,4 make one item; a K drawn at 3,5 makes a second one, which
      // readSketches turns down.
      sketch.items.push_back({{symbol(letter)}, 1, spot});
    }
  }

  Symbol symbol(char letter) const {
    const auto name = names_.find(letter);
    const auto entry = name == names_.end() ? std::nullopt : dictionary_.find(name->second);
    // Reached when no legend names the letter, and also when the dictionary does not know the
    // name.
    if (!entry) throw std::runtime_error(fmt::format("a sketch cannot hold '{}'", letter));
    return {letter, entry->info};
  }

  ElementDictionary dictionary_{Platform::linuxDesktop};
  std::map<char, std::string> names_;
  int row_ = 0;
};

}  // namespace

std::vector<Sketch> readSketches(std::string_view text) {
  SketchReader reader;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      reader.readLine(line);
    } catch (const std::runtime_error& fault) {
      // Thrown anew with the number of the line, counted from 1 with blank lines included.
      throw std::runtime_error(fmt::format("line {}: {}", number, fault.what()));
    }
  }
  // These checks wait for the end, as the start, key and gate may stand on any line of their
  // sketch.
  for (const Sketch& sketch : reader.sketches) {
    if (sketch.start == kNowhere) throw std::runtime_error("sketch " + sketch.name + " has no start");
    for (const ElementKind kind : {ElementKind::key, ElementKind::gate}) {
      // An item counts only if every choice is of this kind; one that may turn out as a key or as
      // something else does not.
      const auto isOne = [kind](const Item& item) {
        return std::ranges::all_of(item.choices, [kind](const Symbol& symbol) { return symbol.entry.bl == kind; });
      };
      if (std::ranges::count_if(sketch.items, isOne) > 1) {
        throw std::runtime_error(fmt::format("sketch {} has more than one {}", sketch.name, wz::toString(kind)));
      }
    }
  }
  return reader.sketches;
}

}  // namespace wz::puzzles
