/*
 * Prepares the same generated chain for every chapter and difficulty, so that profiles can be
 * loaded and reloaded against known levels.
 */
#include "support/progress/testProgress.h"

#include <algorithm>

#include "support/runtime/testRuntime.h"

namespace wz {

std::string TestProgress::chainText() {
  std::string headings = "runner\n";
  for (int puzzle = 1; puzzle <= kPuzzles; ++puzzle) headings += "puzzle bottom\n";
  return headings + "runner bottom\n";
}

TestProgress::TestProgress() {
  log.setDebugEnabled(true);
  for (const Difficulty difficulty : kDifficulties) {
    // All chapters of a difficulty get their chain before `initLevels` runs for it.
    for (int chapter = 1; chapter <= kNumChapters; ++chapter) levels.replaceChain(difficulty, chapter, chainText());
    levels.initLevels(difficulty);
  }
}

UserProfiles& TestProgress::restart() {
  // `emplace` destroys the previous profiles first, so references from an earlier `restart` are no
  // longer valid; `files` and `settings` carry over.
  profiles.emplace(files, context());
  profiles->loadProfiles();
  return *profiles;
}

bool TestProgress::hasLogged(std::string_view words) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

ChapterTable loadShippedChain(int chapter, Difficulty difficulty) {
  TestRuntime test;
  return Levels(test.runtime.files(), test.runtime.log()).loadChapter(difficulty, {.chapter = chapter});
}

}  // namespace wz
