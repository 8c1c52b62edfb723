#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/profileRecord.h"

namespace wz {

class Levels;
class Log;
class Random;

// What a profile's values are checked against. All of it outlives the profiles.
struct ProfileContext {
  const Settings& settings;
  const Levels& levels;
  Random& random;
  Log& log;
};

enum class SweetCategory { all, bubble, small };

// The longest name, in bytes.
inline constexpr int kMaxNameCharacters = 32;

// As much of a name as fits that length, cut between two characters.
std::string_view cutName(std::string_view name);

std::string getDefaultProfileName(int id);

// One player. Every setter repairs what it is given, so a profile is always playable. Nothing here writes a file: see
// `UserProfiles::saveProfiles`. Where a difficulty may be left out, it is the player's own.
class Profile {
 public:
  // Repairs a stored record; an empty one makes a new player.
  Profile(const ProfileContext& context, int id, ProfileRecord stored);

  int id() const { return id_; }
  const ProfileRecord& record() const { return record_; }

  const std::string& name() const { return record_.name; }
  // An empty name leaves the old one; a long one is cut between two characters.
  void setName(std::string_view name);
  Difficulty gameDifficulty() const { return record_.gameDifficulty; }
  void setGameDifficulty(Difficulty difficulty) { record_.gameDifficulty = difficulty; }
  bool musicEnabled() const { return record_.musicEnabled; }
  void setMusicEnabled(bool enabled) { record_.musicEnabled = enabled; }

  // The current chapter (the first not completed, or the last), with how many of its puzzles are solved as `level`.
  PuzzleID puzzleProgress(std::optional<Difficulty> difficulty = {}) const;
  int puzzlesSolvedInChapter(int chapter, std::optional<Difficulty> difficulty = {}) const;
  // Records a solved puzzle. Only the chapter's next one counts; its last one completes the current chapter.
  void setPuzzleProgress(PuzzleID solved, std::optional<Difficulty> difficulty = {});
  bool getAllLevelsUnlocked(std::optional<Difficulty> difficulty = {}) const;

  PuzzleID puzzleLastPlayed(std::optional<Difficulty> difficulty = {}) const;
  // Held back to what the player has reached.
  void setPuzzleLastPlayed(PuzzleID puzzle, std::optional<Difficulty> difficulty = {});
  // On to the next puzzle, the next chapter, or the very first puzzle after the very last.
  void advancePuzzleLastPlayed(std::optional<Difficulty> difficulty = {});

  // Collectibles, always in the player's own difficulty.
  const SweetBugList& sweetsBugs(CollectibleKind kind, int chapter) const;
  void setSweetsBugs(CollectibleKind kind, int chapter, SweetBugList list);
  // Records a collected sweet or bug and answers its kind's new total; 0 for a gem, or when the cell held none.
  int winSweetBug(CollectibleKind kind, int chapter, Cell cell, std::string_view sweetType = {});
  int sweetsWonNumInChapter(int chapter, SweetCategory category = SweetCategory::all) const;
  int bugsWonNumInChapter(CollectibleKind kind, int chapter) const;
  int sweetsBugsWonNum(CollectibleKind kind) const;

  // Body parts, of the four wearable types.
  int getWonNum(PartType type) const { return record_.parts(type).wonNum; }
  void setWonNum(PartType type, int count);
  const std::vector<std::string>& getProfilePartOrder(PartType type) const { return record_.parts(type).order; }
  // In the order in which gifts will unlock them.
  std::span<const std::string> lockedParts(PartType type) const;
  int getLockedPartsNum() const;

  // The list itself: what a caller changes in it is saved.
  std::vector<CharData>& chars() { return record_.chars; }
  const std::vector<CharData>& chars() const { return record_.chars; }
  // Takes off the parts that are not won.
  void setChars(std::vector<CharData> chars);
  // The place in `chars`, from 1, of the character that plays.
  int playCharNum() const { return record_.playCharNum; }
  void setPlayCharNum(int number);
  const CharData& playChar() const;

 private:
  Difficulty resolve(std::optional<Difficulty> difficulty) const { return difficulty.value_or(record_.gameDifficulty); }
  bool hasChapter(int chapter, Difficulty difficulty) const;
  PuzzleID validatePuzzleID(PuzzleID puzzle, Difficulty difficulty) const;
  void repairProgress();
  void repairWonParts();
  void repairSweetsBugs(Difficulty difficulty);
  void validateSweetsBugs(SweetBugList& list, CollectibleKind kind, int chapter, Difficulty difficulty) const;

  ProfileContext context_;
  int id_;
  ProfileRecord record_;
};

}  // namespace wz
