#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <sstream>

#include "bench/measures.h"
#include "levels/levels.h"
#include "navigation/navigation.h"
#include "playtest/commands.h"
#include "playtest/solve/player.h"
#include "profiles/userProfiles.h"

namespace wz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLoads = 7;
constexpr int kPlays = 5;  // of each chain
constexpr int kLevelsAfterLong = 45;
constexpr int kLevelsAfterShort = 3;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isHeading(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.front()))) words >> word;
  return word == "puzzle" || word == "runner";
}

// The chain's text cut before each heading: the first part is what comes before level 1, then each level in turn.
std::vector<std::string> levelTexts(const std::string& chain) {
  std::vector<std::string> parts(1);
  std::istringstream lines(chain);
  for (std::string line; std::getline(lines, line);) {
    if (isHeading(line)) parts.emplace_back();
    parts.back() += line + '\n';
  }
  return parts;
}

// The game allows no sweets just before the chamber: each candidate of the level, in its play layer or its decoration,
// becomes air.
std::string withoutSweets(const std::string& level) {
  std::string text;
  std::istringstream lines(level);
  for (std::string line; std::getline(lines, line);) {
    std::replace(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(std::min(line.find("//"), line.size())), '*',
                 '.');
    text += line + '\n';
  }
  return text;
}

// Every cell of air in the play layer of the level's picture becomes a candidate for a sweet. The picture is the rows
// right after the heading.
std::string sweetenedEverywhere(const std::string& level) {
  static const std::set<std::string, std::less<>> kNotRows{"legend", "at", "dragon", "sun", "indoors", ">", "//"};
  std::istringstream lines(level);
  std::string text, line;
  std::getline(lines, line);
  text += line + '\n';
  for (bool inPicture = true; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    inPicture = inPicture && !first.empty() && !kNotRows.contains(first);
    if (inPicture) {
      const auto start = line.begin() + static_cast<std::ptrdiff_t>(line.find(first));
      std::replace(start, start + static_cast<std::ptrdiff_t>(first.size()), '.', '*');
    }
    text += line + '\n';
  }
  return text;
}

// The chain up to a level and so many after it, of which the last is the chain's own chamber. Each chapter asks for
// more sweets than a few levels offer, so all of them lie in the first level, in the long chain as in the short one.
std::string chainWithLevelsAfter(const std::vector<std::string>& parts, int level, int after) {
  const int chamber = level + after;
  std::string text = parts[0] + sweetenedEverywhere(parts[1]);
  for (int part = 2; part < chamber; ++part) text += withoutSweets(parts[part]);
  const std::string& ownChamber = parts.back();
  return text + std::to_string(chamber) + " " + ownChamber.substr(ownChamber.find_first_not_of("0123456789 \t"));
}

// The median tick of the first puzzle, played by its solution, in the one chain against the other. The two are played
// in turns, so that other work on the machine slows both alike.
double tickAgainst(const GameStart& chain, const std::string& text, const std::string& otherText) {
  std::vector<double> ticks, otherTicks;
  for (int play = 0; play < kPlays; ++play) {
    std::ranges::copy(puzzleTicks({.game = GameStart{chain.chapter, chain.difficulty, 1, text}}, 1),
                      std::back_inserter(ticks));
    std::ranges::copy(puzzleTicks({.game = GameStart{chain.chapter, chain.difficulty, 1, otherText}}, 1),
                      std::back_inserter(otherTicks));
  }
  return percentile(ticks, 0.5) / percentile(otherTicks, 0.5);
}

}  // namespace

GameStart findLongestChain() {
  Session index({.withoutScene = true});
  const Levels& levels = index.app().levels();
  GameStart longest;
  for (const GameStart& chain : allChains()) {
    if (levels.getTotalLevels(chain.difficulty, chain.chapter) >
        levels.getTotalLevels(longest.difficulty, longest.chapter))
      longest = chain;
  }
  note(fmt::format("the longest chain is chapter {} {}, of {} levels", longest.chapter, toString(longest.difficulty),
                   levels.getTotalLevels(longest.difficulty, longest.chapter)));
  return longest;
}

void measureChains(Report& report, const GameStart& longest) {
  {
    const Clock::time_point start = Clock::now();
    Session session({.game = longest});
    Player(session, std::nullopt).playChapter();
    failOnErrors(session, "playing the longest chain");
    report.add("speed_vs_real_time",
               std::chrono::duration<double, std::milli>(session.runtime().now()).count() / msSince(start));
  }

  const std::vector<std::string> parts =
      levelTexts(readText(buildFolders().resources + "/" + Levels::chainFileName(longest.difficulty, longest.chapter)));
  const int puzzle =
      Session({.withoutScene = true}).app().levels().levelFromPuzzleNum(longest.difficulty, longest.chapter, 1);
  report.add("long_vs_short_chain", tickAgainst(longest, chainWithLevelsAfter(parts, puzzle, kLevelsAfterLong),
                                                chainWithLevelsAfter(parts, puzzle, kLevelsAfterShort)));

  std::vector<double> loads;
  for (int load = 0; load < kLoads; ++load) {
    Session session({.withoutScene = true});
    Profile& profile = session.app().profiles().active();
    profile.setGameDifficulty(longest.difficulty);
    solveUpTo(profile, session.app().levels(), {longest.chapter, 1});
    profile.setPuzzleLastPlayed({longest.chapter, 1});
    const Clock::time_point start = Clock::now();
    session.app().navigation().onLoadGame(longest.chapter);
    session.hand().step();
    loads.push_back(msSince(start));
    if (!session.game()) throw std::runtime_error("the longest chain did not start");
    failOnErrors(session, "building the longest chain");
  }
  report.add("chapter_load_ms", percentile(loads, 0.5));
}

}  // namespace wz
