/*
 * Turns a player's record into the JSON text of a slot's file and back, and names the top-level
 * keys in which two such texts differ. Decoding parses the text, checks the availability flag and
 * then builds the record piece by piece, with a fallback for each value that cannot be used.
 * Encoding builds a fresh JSON object from the record alone. Both directions share the key helpers
 * and must agree on the shape of each item, so a change to one side needs the same change on the
 * other. No state is kept between calls and no file is touched: text comes in and goes out.
 */
#include "profiles/profileFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wz {
namespace {

using Json = nlohmann::json;
using State = SweetBugEntry::State;

// Deeper than anything this game writes.
constexpr int kDeepestValue = 8;
constexpr int kIndent = 2;

std::string keyFor(std::string_view name, Difficulty difficulty) {
  // For example, `puzzleLastPlayed` becomes `puzzleLastPlayed_e` for easy; whatever is not easy
  // gets `_h`.
  return std::string(name) + (difficulty == Difficulty::easy ? "_e" : "_h");
}

std::string wonNumKey(PartType type) { return std::string(partTypeName(type)) + "WonNum"; }

// Reading. Values are only ever looked at in place: copying one would recurse as deep as the file nests.

const Json& member(const Json& object, std::string_view key) {
  // Stands in for a missing key, and also when `object` is no object, since `find` then answers
  // `end()`. Lookups can therefore be nested without checks, and the readers turn the null into
  // their fallback.
  static const Json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

std::optional<bool> readBool(const Json& value) {
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> readText(const Json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<int> readCount(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  // Clamped while still a double, because converting one that is out of an int's range is
  // undefined. So -3 gives 0, 2.7 gives 2 and 1e300 gives `kLargestCount`.
  return static_cast<int>(std::clamp<double>(value.get<double>(), 0, kLargestCount));
}

// What is no whole number from 0 up comes out too large for any list.
std::optional<int> readIndex(const Json& value) {
  // Any change made by `readCount` shows that the value was no proper index: 2.5 came back as 2
  // and -1 as 0, so both become `kLargestCount`. A value that is no number stays empty, and the
  // check on `count` keeps `get` from throwing on it.
  const auto count = readCount(value);
  return count && *count != value.get<double>() ? kLargestCount : count;
}

// Gives one result for each element, readable or not, so that positions still match the file's.
// What is not an array gives an empty list.
template <typename Read>
auto readList(const Json& value, Read read) {
  std::vector<decltype(read(value))> list;
  if (!value.is_array()) return list;
  for (const Json& element : value) list.push_back(read(element));
  return list;
}

std::vector<std::string> readIds(const Json& value) {
  auto ids = readList(value, [](const Json& id) { return readText(id).value_or(""); });
  // Elements that were not text became empty above and go here, so the ids behind them move up:
  // `["a", 5, "b"]` gives a, b.
  std::erase(ids, "");
  return ids;
}

PuzzleID readPuzzleID(const Json& value) {
  const auto chapter = readIndex(member(value, "chapter"));
  const auto level = readIndex(member(value, "level"));
  // Both halves or neither: a chapter without a level gives the default, chapter 1 and level 1.
  return chapter && level ? PuzzleID{*chapter, *level} : PuzzleID{};
}

// The shape of the value tells the state: text is `done`, an array of one text is `won`, and an
// array of three or more is `placed`. Whether that state suits the kind is left to
// `Profile::validateSweetsBugs`.
SweetBugEntry readItem(const Json& value, CollectibleKind kind) {
  if (value.is_string()) return {.state = State::done};
  if (!value.is_array()) return {.state = State::invalid};
  // Must come before the length check below, which would make every won sweet invalid.
  if (value.size() == 1 && value[0].is_string()) return {.state = State::won, .sweetType = value[0].get<std::string>()};
  if (value.size() < 3) return {.state = State::invalid};

  // The file puts the level first: `[4, 2, 7]` is level 4, row 2, column 7. An unreadable number
  // becomes 0, which validation rejects because all three count from 1.
  SweetBugEntry item{.cell = {.row = readIndex(value[1]).value_or(0),
                              .column = readIndex(value[2]).value_or(0),
                              .levelNum = readIndex(value[0]).value_or(0)}};
  if (value.size() != 4) return item;
  // For a sweet, a fourth element marks a bubble by being there; its value is not looked at.
  if (kind == CollectibleKind::sweets) item.sweetType = Settings::getBubbleSweetType();
  if (kind == CollectibleKind::spiders && readText(value[3]) == "l") item.side = Side::left;
  return item;
}

CharData readChar(const Json& value) {
  return {.bodies = readText(member(value, "bodies")).value_or(""),
          .hair = readText(member(value, "hair")),
          .hats = readText(member(value, "hats")),
          .props = readIds(member(value, "props"))};
}

// A progress table that is not a list at all says nothing of how many chapters there were when it was saved.
Progress readProgress(const Json& file, Difficulty difficulty, const Progress& defaults) {
  const Json& table = member(file, keyFor("puzzleProgressTable", difficulty));
  Progress progress{
      .chaptersUnlocked = readIndex(member(member(file, "chaptersUnlockedTable"), toString(difficulty))).value_or(0),
      .puzzleProgressTable = table.is_array()
                                 ? readList(table, [](const Json& count) { return readIndex(count).value_or(0); })
                                 : defaults.puzzleProgressTable,
      .puzzleLastPlayed = readPuzzleID(member(file, keyFor("puzzleLastPlayed", difficulty)))};
  const Json& totals = member(file, keyFor("sweetsBugsWonNum", difficulty));
  for (const CollectibleKind kind : kCollectibleKinds) {
    progress.sweetsBugsWonNum[kind] = readCount(member(totals, toString(kind))).value_or(0);
    // The outer list is by chapter. A chapter that is no list becomes an empty one but keeps its
    // place, so the chapters behind it do not shift.
    progress.sweetsBugs[kind] = readList(member(file, keyFor(toString(kind), difficulty)), [&](const Json& chapter) {
      return readList(chapter, [&](const Json& item) { return readItem(item, kind); });
    });
  }
  return progress;
}

ProfileRecord readRecord(const Json& file, const ProfileRecord& defaults) {
  ProfileRecord record{
      .name = readText(member(file, "name")).value_or(""),
      .gameDifficulty =
          parseDifficulty(readText(member(file, "gameDifficulty")).value_or("")).value_or(defaults.gameDifficulty),
      .musicEnabled = readBool(member(file, "musicEnabled")).value_or(defaults.musicEnabled),
      .chars = readList(member(file, "chars"), readChar),
      .playCharNum = readIndex(member(file, "playCharNum")).value_or(1)};
  for (const Difficulty difficulty : kDifficulties)
    record.progress[difficulty] = readProgress(file, difficulty, defaults.progress[difficulty]);
  for (const PartType type : kWearableTypes) {
    // The order and the count are read independently; `Profile::repairWonParts` brings them into
    // line with the catalogue.
    record.parts(type) = {.order = readIds(member(file, partTypeName(type))),
                          .wonNum = readCount(member(file, wonNumKey(type))).value_or(getInitWonNum(type))};
  }
  return record;
}

// Writing.

template <typename List, typename Write>
Json writeList(const List& list, Write write) {
  // Made an array at once, since a default `Json` is null and an empty list would be written as
  // that.
  Json array = Json::array();
  for (const auto& element : list) array.push_back(write(element));
  return array;
}

// The counterpart of `readItem`. An invalid item is written as an empty array, which is read back
// as invalid, so it holds its place across saves.
Json writeItem(const SweetBugEntry& item, CollectibleKind kind) {
  if (item.state == State::done) return "done";
  if (item.state == State::invalid) return Json::array();
  if (item.state == State::won) return Json::array({item.sweetType});
  Json placed = Json::array({item.cell.levelNum, item.cell.row, item.cell.column});
  if (kind == CollectibleKind::spiders) placed.push_back(item.side == Side::left ? "l" : "r");
  if (kind == CollectibleKind::sweets && getSweetIsBubble(item)) placed.push_back(item.sweetType);
  return placed;
}

Json writeChar(const CharData& character) {
  Json object{{"bodies", character.bodies}};
  // Parts not worn get no key at all, and `readChar` turns the missing keys back into the same
  // empty values.
  if (character.hair) object["hair"] = *character.hair;
  if (character.hats) object["hats"] = *character.hats;
  if (!character.props.empty()) object["props"] = character.props;
  return object;
}

void writeProgress(Json& file, const Progress& progress, Difficulty difficulty) {
  // Indexing creates the table for the first difficulty and adds to it for the next. The -1 of
  // `kAllChaptersCompleted` is written as it is, but `readIndex` hands it back as `kLargestCount`.
  file["chaptersUnlockedTable"][toString(difficulty)] = progress.chaptersUnlocked;
  file[keyFor("puzzleProgressTable", difficulty)] = progress.puzzleProgressTable;
  file[keyFor("puzzleLastPlayed", difficulty)] = {{"chapter", progress.puzzleLastPlayed.chapter},
                                                  {"level", progress.puzzleLastPlayed.level}};
  for (const CollectibleKind kind : kCollectibleKinds) {
    file[keyFor("sweetsBugsWonNum", difficulty)][toString(kind)] = progress.sweetsBugsWonNum[kind];
    file[keyFor(toString(kind), difficulty)] = writeList(progress.sweetsBugs[kind], [&](const SweetBugList& chapter) {
      return writeList(chapter, [&](const SweetBugEntry& item) { return writeItem(item, kind); });
    });
  }
}

void writeRecord(Json& file, const ProfileRecord& record) {
  file["name"] = record.name;
  file["gameDifficulty"] = toString(record.gameDifficulty);
  file["musicEnabled"] = record.musicEnabled;
  file["chars"] = writeList(record.chars, writeChar);
  file["playCharNum"] = record.playCharNum;
  for (const Difficulty difficulty : kDifficulties) writeProgress(file, record.progress[difficulty], difficulty);
  for (const PartType type : kWearableTypes) {
    file[partTypeName(type)] = record.parts(type).order;
    file[wonNumKey(type)] = record.parts(type).wonNum;
  }
}

// Without recursing as deep as a damaged file may nest: what lies deeper than this game writes differs anyway.
bool isSame(const Json& one, const Json& other, int depth = 0) {
  // The parser gives 3 and 3.0 different number types, so numbers are let through to be compared
  // by value.
  if (one.type() != other.type() && !(one.is_number() && other.is_number())) return false;
  if (!one.is_structured()) return one == other;
  // The size check also protects what follows: `std::equal` is given no end for `other`, and the
  // object branch looks only for the keys of `one`.
  if (depth > kDeepestValue || one.size() != other.size()) return false;
  if (one.is_array()) {
    return std::equal(one.begin(), one.end(), other.begin(),
                      [&](const Json& a, const Json& b) { return isSame(a, b, depth + 1); });
  }
  return std::all_of(one.items().begin(), one.items().end(), [&](const auto& entry) {
    const auto found = other.find(entry.key());
    return found != other.end() && isSame(entry.value(), *found, depth + 1);
  });
}

}  // namespace

std::vector<std::string> changedKeys(std::string_view before, std::string_view after) {
  const Json old = Json::parse(before, nullptr, /*allow_exceptions=*/false);
  const Json now = Json::parse(after, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> keys;
  // Text that does not parse gives a discarded value, which is no object either. The answer is
  // then a phrase for the log, not a key.
  if (!old.is_object() || !now.is_object()) return {"the whole file"};
  // This pass finds the keys that went or changed, the next one those that are new, so no key is
  // listed twice. A change deep inside `chars` is reported as `chars`.
  for (const auto& [key, value] : old.items()) {
    if (!now.contains(key) || !isSame(value, member(now, key))) keys.push_back(key);
  }
  for (const auto& [key, value] : now.items()) {
    if (!old.contains(key)) keys.push_back(key);
  }
  return keys;
}

std::optional<ProfileFile> decodeProfileFile(std::string_view text, const ProfileRecord& defaults) {
  const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto isAvailable = readBool(member(file, "isAvailable"));
  // Covers text that does not parse, a top level that is no object, and a flag that is missing or
  // not a boolean. A flag of false is a valid file of a free slot.
  if (!isAvailable) return std::nullopt;
  if (!*isAvailable) return ProfileFile{};
  return ProfileFile{readRecord(file, defaults), readBool(member(file, "isActive")).value_or(false)};
}

std::string encodeProfileFile(const ProfileRecord* record, bool isActive) {
  // Starting from an empty object drops any key of an earlier file that is not written here. Keys
  // come out sorted, so equal records give equal text, which `UserProfiles::saveSlot` relies on to
  // skip needless writes. `isActive` is ignored for a free slot.
  Json file{{"isAvailable", record != nullptr}};
  if (record) {
    file["isActive"] = isActive;
    writeRecord(file, *record);
  }
  // A name that is not UTF-8 must not cost the player the whole save.
  return file.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace wz
