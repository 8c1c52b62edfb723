#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wz {

// A line of a chain's file that says something, without its comment. The words point into the file's text.
struct TextLine {
  int number = 0;
  std::vector<std::string_view> words{};  // never empty
};

// A level's heading and the lines below it.
struct LevelText {
  TextLine heading{};
  bool isRunner = false;
  std::vector<TextLine> body{};
};

struct ChainText {
  std::vector<TextLine> preamble{};  // what stands before the first level
  std::vector<LevelText> levels{};
};

ChainText splitChain(std::string_view text);

std::vector<std::string_view> splitWords(std::string_view text);

// A whole word as a number; a sign is allowed.
std::optional<int> parseInt(std::string_view word);

}  // namespace wz
