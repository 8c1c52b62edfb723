#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/languageId.h"

namespace wz {

class Files;
class Log;
class Settings;

// Each group is one file for each language.
enum class TextGroup { standard, moreApps };

// A text and the hints that its translator left for laying it out.
struct TextRecord {
  std::string text;  // empty when the key is unknown
  std::map<std::string, std::string, std::less<>> attributes;

  // An attribute as a number; `fallback` when it is absent or no number.
  float number(std::string_view attribute, float fallback = 0) const;
  float custom1() const { return number("custom1"); }  // as a rule added to the font size
  float custom2() const { return number("custom2"); }  // an offset or a margin
};

// Two sentences as one text: with a space between them, unless the first ends with a full-width mark of Chinese or
// Japanese, whose glyph holds its own space.
std::string joinSentences(std::string_view first, std::string_view second);

// The texts of the player's language. A group is read on first use and kept.
class Language {
 public:
  Language(const Files& files, Log& log, const Settings& settings) : files_(files), log_(log), settings_(settings) {}

  // Takes the given language, else the device's; American English unless both its files can be read.
  void loadLanguage(std::optional<LanguageId> id = {});
  LanguageId getLanguage() const { return id_; }

  TextRecord getString(std::string_view key, TextGroup group = TextGroup::standard);
  // The keys that getString() found no text for, each once.
  const std::vector<std::string>& missingKeys() const { return missingKeys_; }

  void loadStringsOfGroup(TextGroup group = TextGroup::standard);
  void unloadStringsOfGroup(TextGroup group = TextGroup::standard) { groups_.erase(group); }

 private:
  bool hasTexts(LanguageId id) const;

  const Files& files_;
  Log& log_;
  const Settings& settings_;
  LanguageId id_ = LanguageId::enUs;
  std::map<TextGroup, std::vector<TextRecord>> groups_;
  std::vector<std::string> missingKeys_;
};

}  // namespace wz
