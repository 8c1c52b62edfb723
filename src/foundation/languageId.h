#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wz {

struct Locale;
enum class Platform;

// `in` is Indonesian.
enum class LanguageId { enUs, enUk, chSi, chTr, de, nl, es, esLatin, fr, it, ja, ko, pt, ru, sv, hi, in };

// As the text files are named, in the order of LanguageId.
inline constexpr auto kLanguageNames =
    std::to_array<std::string_view>({"en_us", "en_uk", "ch_si", "ch_tr", "de", "nl", "es", "es_latin", "fr", "it", "ja",
                                     "ko", "pt", "ru", "sv", "hi", "in"});

constexpr std::string_view toString(LanguageId id) { return kLanguageNames[static_cast<std::size_t>(id)]; }

constexpr auto getLanguages() {
  std::array<LanguageId, kLanguageNames.size()> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<LanguageId>(i);
  return ids;
}

// The game's language that suits a device best; American English when none does.
LanguageId languageOfDevice(const Locale& locale, Platform platform);

}  // namespace wz
