#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz::bake {

// One line of a recipe or a score: plain words, then `name=value` settings.
struct Statement {
  struct Setting {
    std::string name;
    std::string value;
  };

  std::string verb;
  std::vector<std::string> words;
  std::vector<Setting> settings;

  // Throws if there are too few.
  const std::string& word(size_t index) const;
};

// Hands over each line that is not empty or a comment. What `read` throws gains the line's number.
void readStatements(const std::string& text, const std::function<void(const Statement&)>& read);

[[noreturn]] void throwUnknown(std::string_view what, std::string_view word);

std::vector<std::string> split(std::string_view text, char separator);

// Throws unless all the text is a number within the range.
float parseNumber(std::string_view text, float min, float max);

// Takes a name such as "C", "F#" or "Bb" off the front of the text; gives its semitones above C.
std::optional<int> takePitchClass(std::string_view& text);

// The MIDI key of a name such as "C4" (60), "F#5" or "Bb2".
std::optional<int> parseKey(std::string_view text);

}  // namespace wz::bake
