#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/settings.h"
#include "levels/levels.h"
#include "profiles/userProfiles.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/system/files.h"
#include "support/runtime/scratchFolder.h"

namespace wz {

// The chapter index and the profiles, with a documents folder of their own. So that tests do not depend on the shipped
// levels, every chapter is a runner, then ten puzzles, then a runner.
struct TestProgress {
  static constexpr int kPuzzles = 10;
  static constexpr int kLevels = kPuzzles + 2;
  // The chain of every chapter.
  static std::string chainText();

  TestProgress();

  // Loads the profiles from their files, as a new run of the game does.
  UserProfiles& restart();
  ProfileContext context() { return {settings, levels, random, log}; }
  bool hasLogged(std::string_view words) const;

  ScratchFolder resources;  // empty, unless a test puts chains there
  ScratchFolder documents;
  std::vector<std::string> lines;
  Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  Random random{1};
  Settings settings{log};
  // Holds the documents as a game does.
  Files files{{.resources = resources.path(), .documents = documents.path()},
              &log,
              std::make_shared<const FolderLock>(documents.path())};
  Levels levels{files, log};
  std::optional<UserProfiles> profiles;
};

// A chain as the game ships it.
ChapterTable loadShippedChain(int chapter, Difficulty difficulty);

}  // namespace wz
