#include "foundation/language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/settings.h"
#include "runtime/core/log.h"
#include "runtime/system/xml.h"

namespace wz {
namespace {

std::string fileOf(LanguageId id, TextGroup group) {
  return fmt::format("{}{}.xml", group == TextGroup::moreApps ? "moreApps/texts/x_more_lang_" : "texts/x_lang_",
                     toString(id));
}

bool hasKey(const TextRecord& record, std::string_view key) {
  const auto name = record.attributes.find("name");
  return name != record.attributes.end() && name->second == key;
}

}  // namespace

std::string joinSentences(std::string_view first, std::string_view second) {
  // The last character, when it takes three bytes, as the marks in question do.
  char32_t last = 0;
  if (first.size() >= 3) {
    const auto byte = [&](std::size_t fromEnd) { return static_cast<char32_t>(first[first.size() - fromEnd] & 0xff); };
    if ((byte(3) & 0xf0) == 0xe0) last = (byte(3) & 0x0f) << 12 | (byte(2) & 0x3f) << 6 | (byte(1) & 0x3f);
  }
  const bool fullWidthMark = (last >= 0x3000 && last <= 0x303f) || (last >= 0xff00 && last <= 0xff60);
  return std::string(first) + (fullWidthMark || first.empty() ? "" : " ") + std::string(second);
}

float TextRecord::number(std::string_view attribute, float fallback) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) return fallback;
  std::string_view digits = found->second;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  float value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stoppedAt, error] = std::from_chars(digits.data(), end, value);
  return error == std::errc() && stoppedAt == end && std::isfinite(value) ? value : fallback;
}

void Language::loadLanguage(std::optional<LanguageId> id) {
  id_ = id.value_or(languageOfDevice(settings_.device().locale, settings_.getStoreAndPlatform().platform));
  if (id_ != LanguageId::enUs && !hasTexts(id_)) id_ = LanguageId::enUs;
  if (settings_.getTestMode()) log_.debug("Final selected language: , {}", toString(id_));
  groups_.clear();
  loadStringsOfGroup();
}

// A file that is missing or broken reads as an element without a name.
bool Language::hasTexts(LanguageId id) const {
  return !readXml(files_, fileOf(id, TextGroup::standard), log_).name.empty() &&
         !readXml(files_, fileOf(id, TextGroup::moreApps), log_).name.empty();
}

void Language::loadStringsOfGroup(TextGroup group) {
  const auto [place, isNew] = groups_.try_emplace(group);
  if (!isNew) return;
  XmlElement root = readXml(files_, fileOf(id_, group), log_);
  for (XmlElement& entry : root.children) {
    const auto textAttribute = entry.attributes.find("text");
    std::string text = textAttribute != entry.attributes.end() ? textAttribute->second : entry.text.value_or("");
    place->second.push_back({std::move(text), std::move(entry.attributes)});
  }
}

TextRecord Language::getString(std::string_view key, TextGroup group) {
  if (key.empty()) return {};
  loadStringsOfGroup(group);
  const std::vector<TextRecord>& entries = groups_[group];
  const auto found = std::ranges::find_if(entries, [key](const TextRecord& entry) { return hasKey(entry, key); });
  TextRecord record = found == entries.end() ? TextRecord{} : *found;
  if (record.text.empty()) {
    if (std::ranges::find(missingKeys_, key) == missingKeys_.end()) missingKeys_.emplace_back(key);
    if (settings_.getTestMode()) log_.debug("WARNING: '{}' requested but not found in xml !", key);
  }
  return record;
}

}  // namespace wz
