/*
 * Matches a device's locale to one of the game's languages. A regional rule chosen by platform
 * goes first; when it yields nothing, the bare language code is looked up among the names of the
 * text files, and American English ends the chain.
 */
#include "foundation/languageId.h"

#include <optional>

#include "runtime/system/device.h"

namespace wz {
namespace {

std::optional<LanguageId> parseLanguageId(std::string_view name) {
  for (const LanguageId id : getLanguages()) {
    if (name == toString(id)) return id;
  }
  return std::nullopt;
}

std::optional<LanguageId> regionalOnAndroid(std::string_view identifier) {
  if (identifier == "es_us" || identifier == "es_419") return LanguageId::esLatin;
  if (identifier == "en_gb") return LanguageId::enUk;
  if (identifier == "zh_cn") return LanguageId::chSi;
  if (identifier == "zh_tw") return LanguageId::chTr;
  return parseLanguageId(identifier);
}

std::optional<LanguageId> regionalElsewhere(std::string_view language, std::string_view tag) {
  // Traditional Chinese is told by the tag alone, whatever language code comes with it.
  if (tag.starts_with("zh-hant-")) language = "zh";
  // Tested before the tag, so that Indonesian is found without one.
  if (language == "id") return LanguageId::in;
  if (tag.empty()) return std::nullopt;
  if (language == "es") return tag == "es-es" ? LanguageId::es : LanguageId::esLatin;
  if (language == "zh") return tag.find("hans") != std::string_view::npos ? LanguageId::chSi : LanguageId::chTr;
  if (tag == "en-gb" || tag == "en-ie") return LanguageId::enUk;
  // The names use underscores, so a tag like "fr-ca" matches none and the caller falls back on
  // "fr".
  return parseLanguageId(tag);
}

}  // namespace

LanguageId languageOfDevice(const Locale& locale, Platform platform) {
  const std::optional<LanguageId> regional = platform == Platform::android
                                                 ? regionalOnAndroid(locale.identifier)
                                                 : regionalElsewhere(locale.language, locale.tag);
  return regional.value_or(parseLanguageId(locale.language).value_or(LanguageId::enUs));
}

}  // namespace wz
