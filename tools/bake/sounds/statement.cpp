/*
 * Cuts the text of recipes and scores into statements, and single words into numbers and keys. The
 * reader goes line by line and passes each statement to a callback; a runtime_error from there or
 * from the parsing is thrown again with the line's number, so the helpers need not know where they
 * are.
 */
#include "bake/sounds/statement.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace wz::bake {
namespace {

Statement parseStatement(const std::string& line) {
  Statement statement;
  std::istringstream words(line);
  // A '#' begins a comment only at the front of a word, so "F#5" stays whole.
  for (std::string word; words >> word && !word.starts_with('#');) {
    if (statement.verb.empty()) {
      statement.verb = word;
    } else if (const size_t equals = word.find('='); equals != word.npos) {
      statement.settings.push_back({word.substr(0, equals), word.substr(equals + 1)});
    } else {
      statement.words.push_back(word);
    }
  }
  return statement;
}

}  // namespace

const std::string& Statement::word(size_t index) const {
  if (index >= words.size()) throw std::runtime_error(fmt::format("too few words after \"{}\"", verb));
  return words[index];
}

void readStatements(const std::string& text, const std::function<void(const Statement&)>& read) {
  int number = 0;
  for (const std::string& line : split(text, '\n')) {
    ++number;
    try {
      if (const Statement statement = parseStatement(line); !statement.verb.empty()) read(statement);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

void throwUnknown(std::string_view what, std::string_view word) {
  throw std::runtime_error(fmt::format("unknown {} \"{}\"", what, word));
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Empty pieces are kept, so n separators always give n + 1 pieces. The line numbers in error
  // messages rely on this.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

float parseNumber(std::string_view text, float min, float max) {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // The range test is negated so that "nan", which from_chars accepts, fails it too.
  if (parsed.ec != std::errc() || parsed.ptr != end || !(number >= min && number <= max)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
  }
  return number;
}

std::optional<int> takePitchClass(std::string_view& text) {
  constexpr std::array kFromA{9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  const int natural = kFromA[text[0] - 'A'];
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  // Not wrapped into 0 to 11: "Cb" gives -1, so that "Cb4" becomes -1 + 60 = 59, just below C4,
  // and not a B an octave higher.
  return natural + accidental;
}

std::optional<int> parseKey(std::string_view text) {
  const std::optional<int> pitchClass = takePitchClass(text);
  if (!pitchClass || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
  return *pitchClass + 12 * (text[0] - '0' + 1);
}

}  // namespace wz::bake
