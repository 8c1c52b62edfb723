/*
 * Reads the command-line parts that several sub-commands share and turns them into game starts.
 * Wrong chapters or difficulties in takeChain end in a UsageError, an unreadable file in a
 * runtime_error.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <iterator>

namespace wz {

std::vector<GameStart> allChains() {
  std::vector<GameStart> chains;
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    for (const Difficulty difficulty : kDifficulties) chains.push_back({chapter, difficulty, 1});
  }
  return chains;
}

GameStart takeChain(Words& words) {
  const int chapter = words.takeNumber<int>("the chapter");
  const auto difficulty = parseDifficulty(words.take("the difficulty"));
  if (chapter < 1 || chapter > kNumChapters) throw UsageError(fmt::format("the chapter is 1 to {}", kNumChapters));
  if (!difficulty) throw UsageError("the difficulty is easy or hard");
  // The puzzle stays unset, as the caller means the chain as a whole.
  return {chapter, *difficulty};
}

std::optional<GameStart> takeGameStart(Words& words) {
  const auto chapter = words.takeOption("--chapter", parseNumber<int>);
  const auto difficulty = words.takeOption("--difficulty", parseDifficulty);
  const auto puzzle = words.takeOption("--puzzle", parseNumber<int>);
  const auto chainFile = words.takeOption("--chain");
  // Nothing given is told apart from defaults: "--puzzle 3" alone means chapter 1, easy, puzzle 3,
  // while no option at all gives no start.
  if (!chapter && !difficulty && !puzzle && !chainFile) return std::nullopt;
  GameStart start{
      .chapter = chapter.value_or(1), .difficulty = difficulty.value_or(Difficulty::easy), .puzzle = puzzle};
  // The start holds the chain's text, not the name of its file.
  if (chainFile) start.chain = readText(*chainFile);
  return start;
}

std::string readText(const std::string& name) {
  // Reads to the end of the input, so a second "-" would find nothing left.
  if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::ifstream file(name);
  if (!file) throw std::runtime_error("cannot read " + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace wz
