#include <fstream>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/script.h"

namespace wz {
namespace {

// Any of the four options leads straight into a game.
std::optional<GameStart> takeGameStart(Words& words) {
  const auto chapter = words.takeOption("--chapter", parseNumber<int>);
  const auto difficulty = words.takeOption("--difficulty", parseDifficulty);
  const auto puzzle = words.takeOption("--puzzle", parseNumber<int>);
  const auto chainFile = words.takeOption("--chain");
  if (!chapter && !difficulty && !puzzle && !chainFile) return std::nullopt;
  GameStart start{
      .chapter = chapter.value_or(1), .difficulty = difficulty.value_or(Difficulty::easy), .puzzle = puzzle};
  if (chainFile) start.chain = readText(*chainFile);
  return start;
}

}  // namespace

bool runCommand(Words& words, const SessionDef& commonDef) {
  SessionDef def = commonDef;
  def.game = takeGameStart(words);
  const std::string name = words.take("FILE");
  words.expectEnd();
  std::ifstream file;
  if (name != "-") file.open(name);
  if (!file) throw std::runtime_error("cannot read " + name);

  Session session(def);
  playScript(session, name == "-" ? std::cin : file, std::cout);
  session.quit();
  return session.errors().empty();
}

}  // namespace wz
