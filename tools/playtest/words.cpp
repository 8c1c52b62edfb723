/*
 * Takes words out of a list until none should be left. What is taken is erased, so expectEnd can
 * report the first word that nobody asked for.
 */
#include "playtest/words.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace wz {

Words Words::of(const std::string& text) {
  std::istringstream in(text);
  return Words({std::istream_iterator<std::string>(in), {}});
}

// Removes all repetitions of the flag as well.
bool Words::takeFlag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Words::takeOption(std::string_view name) {
  const auto option = std::ranges::find(words_, name);
  if (option == words_.end()) return std::nullopt;
  if (option + 1 == words_.end()) throw UsageError(std::string(name) + " needs a value");
  // Copied before the erase below, which would invalidate it. The next word is the value whatever
  // it looks like.
  std::string value = option[1];
  words_.erase(option, option + 2);
  return value;
}

std::string Words::take(std::string_view what) {
  if (empty()) throw UsageError(std::string(what) + " is missing");
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

void Words::expectEnd() const {
  if (!empty()) throw UsageError("unexpected \"" + words_.front() + '"');
}

}  // namespace wz
