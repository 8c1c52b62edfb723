#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/system/parse.h"

namespace wz {

// A command line or a line of a script that cannot be understood.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of a command, taken one by one. Options may stand anywhere, so take them first. `what` names the word in
// the UsageError that a missing or malformed one throws.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}
  static Words of(const std::string& text);

  bool takeFlag(std::string_view name);
  std::optional<std::string> takeOption(std::string_view name);

  // `parse` answers an optional value.
  template <class Parse>
  auto takeOption(std::string_view name, Parse parse) -> decltype(parse(name)) {
    const std::optional<std::string> word = takeOption(name);
    if (!word) return std::nullopt;
    return checked(parse(*word), name, *word);
  }

  bool empty() const { return words_.empty(); }
  std::string take(std::string_view what);

  template <class Number>
  Number takeNumber(std::string_view what) {
    const std::string word = take(what);
    return checked(parseNumber<Number>(word), what, word);
  }

  void expectEnd() const;

 private:
  template <class T>
  static T checked(const std::optional<T>& value, std::string_view what, const std::string& word) {
    if (!value) throw UsageError(std::string(what) + " cannot be \"" + word + '"');
    return *value;
  }

  std::vector<std::string> words_;
};

}  // namespace wz
