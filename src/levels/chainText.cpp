/*
 * Cuts the text of a chain into levels and the levels into lines of words, without judging any
 * word beyond the headings. Comments and blank lines are dropped, but still count for the line
 * numbers.
 */
#include "levels/chainText.h"

#include <algorithm>
#include <utility>

#include "runtime/system/parse.h"

namespace wz {
namespace {

// Only as a word of its own: in a picture, two slashes are two slopes.
constexpr std::string_view kCommentMark = "//";
// The carriage return keeps Windows line ends out of a line's last word.
constexpr std::string_view kBlanks = " \t\r";

// "puzzle" or "runner" when the line is a heading, which may start with the level's number.
std::optional<std::string_view> levelKind(const TextLine& line) {
  // A lone "3" stays at place 0, as there is no second word to look at.
  const std::size_t place = line.words.size() > 1 && parseInt(line.words[0]) ? 1 : 0;
  const std::string_view word = line.words[place];
  if (word == "puzzle" || word == "runner") return word;
  return std::nullopt;
}

}  // namespace

ChainText splitChain(std::string_view text) {
  ChainText chain;
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    TextLine line{number, splitWords(text.substr(0, end))};
    text.remove_prefix(std::min(end + 1, text.size()));
    line.words.erase(std::find(line.words.begin(), line.words.end(), kCommentMark), line.words.end());
    if (line.words.empty()) continue;
    if (const auto kind = levelKind(line)) {
      // The kind points into the text, so moving the line does not harm it.
      chain.levels.push_back({.heading = std::move(line), .isRunner = kind == "runner"});
    } else {
      (chain.levels.empty() ? chain.preamble : chain.levels.back().body).push_back(std::move(line));
    }
  }
  return chain;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kBlanks, start);
    // Without a blank after the word, end is npos: substr then stops at the end of the text and
    // the next search finds nothing.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::optional<int> parseInt(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  return parseNumber<int>(word);
}

}  // namespace wz
