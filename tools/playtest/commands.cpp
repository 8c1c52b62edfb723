#include "playtest/commands.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <iterator>

namespace wz {

GameStart takeChain(Words& words) {
  const int chapter = words.takeNumber<int>("the chapter");
  const auto difficulty = parseDifficulty(words.take("the difficulty"));
  if (chapter < 1 || chapter > kNumChapters) throw UsageError(fmt::format("the chapter is 1 to {}", kNumChapters));
  if (!difficulty) throw UsageError("the difficulty is easy or hard");
  return {chapter, *difficulty};
}

std::string readText(const std::string& name) {
  if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::ifstream file(name);
  if (!file) throw std::runtime_error("cannot read " + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace wz
