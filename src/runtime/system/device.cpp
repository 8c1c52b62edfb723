/*
 * Works out the user's language from the environment and puts it into a device record with the
 * browser hook and the certificate path. A locale name is cut into lower-case subtags, which are
 * told apart by position and length and then joined again in two forms.
 */
#include "runtime/system/device.h"

#include <SDL_misc.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace wz {
namespace {

constexpr size_t kScriptCodeLength = 4;

// "zh_TW.UTF-8" gives {"zh", "tw"}.
std::vector<std::string> subtagsOf(std::string_view name) {
  std::vector<std::string> subtags(1);
  for (const char c : name.substr(0, name.find_first_of(".@"))) {
    if (c == '_' || c == '-') {
      subtags.emplace_back();
    } else {
      // `tolower` is only defined for values of an unsigned char, and a plain char may be
      // negative.
      subtags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return subtags;
}

// Desktop locales leave the script of Chinese to be told from the region.
std::string chineseScriptOf(std::string_view region) {
  return region == "tw" || region == "hk" || region == "mo" ? "hant" : "hans";
}

std::string joined(const std::string& head, char separator, const std::string& tail) {
  return tail.empty() ? head : head + separator + tail;
}

// The order in which programs pick the language of their messages. LANGUAGE is a list, best first.
std::string_view sessionLocaleName() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the next one decides.
    if (!value || !*value) continue;
    const std::string_view names = value;
    return names.substr(0, names.find(':'));
  }
  return {};
}

}  // namespace

Locale parseLocale(std::string_view name) {
  const std::vector<std::string> subtags = subtagsOf(name);
  const std::string& language = subtags.front();
  if (language.empty() || language == "c" || language == "posix") return {};

  std::string script;
  std::string region;
  size_t next = 1;
  // The length tells a script from a region: "zh-Hant-TW" yields "hant" and then "tw", while in
  // "zh_TW" the second subtag is the region at once.
  if (next < subtags.size() && subtags[next].size() == kScriptCodeLength) script = subtags[next++];
  if (next < subtags.size()) region = subtags[next];
  if (language == "zh" && script.empty()) script = chineseScriptOf(region);
  // An empty part brings no separator with it: "de" stays "de" in both forms, while "zh_TW"
  // becomes "zh_tw" and "zh-hant-tw".
  return {.language = language,
          .identifier = joined(language, '_', region),
          .tag = joined(joined(language, '-', script), '-', region)};
}

DeviceInfo desktopDevice() {
  const char* certificates = std::getenv("SSL_CERT_FILE");
  return {.locale = parseLocale(sessionLocaleName()),
          .openInBrowser = [](const std::string& address) { SDL_OpenURL(address.c_str()); },
          .trustedCertificates = certificates ? certificates : ""};
}

}  // namespace wz
