// The desktop entry and the software centre's listing speak every language of the game, and a desktop in any locale
// shows them in the language that the game itself then speaks.

#include <gmock/gmock.h>

#include <fmt/core.h>
#include <filesystem>
#include <fstream>

#include <map>
#include <set>
#include <sstream>

#include "foundation/languageId.h"
#include "runtime/system/device.h"
#include "runtime/system/files.h"
#include "runtime/system/xml.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

const fs::path kPackaging = WZ_PACKAGING_FOLDER;
constexpr const char* kAppId = WZ_APP_ID;

// Translations of one text: the locale in brackets, or "" for the untranslated one.
using Texts = std::map<std::string, std::string>;

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

// Each key of the [Desktop Entry] group, as Name and Name[de].
std::map<std::string, Texts> desktopEntry() {
  std::map<std::string, Texts> keys;
  std::istringstream lines(readFile(kPackaging / (std::string(kAppId) + ".desktop")));
  bool inEntry = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with('[')) inEntry = line == "[Desktop Entry]";
    const size_t equals = line.find('=');
    if (!inEntry || line.starts_with('#') || equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const size_t bracket = key.find('[');
    const std::string locale = bracket == std::string::npos ? "" : key.substr(bracket + 1, key.size() - bracket - 2);
    keys[key.substr(0, bracket)][locale] = line.substr(equals + 1);
  }
  return keys;
}

XmlElement listing() { return parseXml(readFile(kPackaging / (std::string(kAppId) + ".metainfo.xml"))); }

const XmlElement* childNamed(const XmlElement& parent, std::string_view name) {
  for (const XmlElement& child : parent.children) {
    if (child.name == name) return &child;
  }
  return nullptr;
}

// The texts of the listing that a parent reads, named by their place, such as "/description1/ul1/li2": each an
// untranslated element and the translations that follow it.
std::map<std::string, Texts> listingTexts(const XmlElement& element, const std::string& place = "") {
  static const std::set<std::string, std::less<>> kRead{"name", "summary", "p", "li", "caption"};
  std::map<std::string, Texts> texts;
  std::map<std::string, int> seen;
  for (const XmlElement& child : element.children) {
    const auto lang = child.attributes.find("xml:lang");
    const bool translated = lang != child.attributes.end();
    const std::string here = place + "/" + child.name + std::to_string(seen[child.name] + (translated ? 0 : 1));
    if (!translated) ++seen[child.name];
    if (kRead.contains(child.name)) texts[here][translated ? lang->second : ""] = child.text.value_or("");
    texts.merge(listingTexts(child, here));
  }
  return texts;
}

LanguageId languageOf(const std::string& locale) {
  return languageOfDevice(parseLocale(locale), Platform::linuxDesktop);
}

// What a desktop in `locale` shows: the text for the locale itself, else for its language, else the untranslated one.
std::string shown(const Texts& texts, const std::string& locale) {
  for (const std::string& name : {locale, locale.substr(0, locale.find('_')), std::string()}) {
    if (const auto found = texts.find(name); found != texts.end()) return found->second;
  }
  return {};
}

// The locales of Debian's desktops in the game's languages, and those that the files name.
std::vector<std::string> localesToTry(const Texts& texts) {
  std::vector<std::string> locales{"C",     "en_US", "en_GB", "en_IE", "en_AU", "zh_CN", "zh_SG", "zh_TW",
                                   "zh_HK", "de_DE", "de_AT", "de_CH", "nl_NL", "nl_BE", "es_ES", "es_MX",
                                   "es_AR", "es_US", "fr_FR", "fr_CA", "it_IT", "ja_JP", "ko_KR", "pt_BR",
                                   "pt_PT", "ru_RU", "sv_SE", "sv_FI", "hi_IN", "id_ID"};
  for (const auto& [locale, text] : texts) locales.push_back(locale.empty() ? "C" : locale);
  return locales;
}

// Every language of the game has its translation, and every locale is shown the one of the language that the game
// speaks there.
void expectInTheGamesLanguages(const std::string& what, const Texts& texts) {
  std::map<LanguageId, std::string> ofLanguage;
  for (const auto& [locale, text] : texts) {
    const LanguageId language = locale.empty() ? LanguageId::enUs : languageOf(locale);
    const auto [known, isNew] = ofLanguage.emplace(language, text);
    EXPECT_TRUE(isNew || known->second == text) << what << ": two texts for " << toString(language);
  }
  for (const LanguageId language : getLanguages()) {
    EXPECT_TRUE(ofLanguage.contains(language)) << what << " has no text in " << toString(language);
  }
  for (const std::string& locale : localesToTry(texts)) {
    const auto text = ofLanguage.find(languageOf(locale));
    if (text == ofLanguage.end()) continue;
    EXPECT_EQ(shown(texts, locale), text->second) << what << " in " << locale;
  }
}

std::string gamesTitle(const Files& files, const Log& log, LanguageId language) {
  const std::string file = "moreApps/texts/x_more_lang_" + std::string(toString(language)) + ".xml";
  for (const XmlElement& entry : readXml(files, file, log).children) {
    if (entry.attributes.at("name") == "gloamhold title") return entry.text.value_or("");
  }
  return {};
}

TEST(DesktopListing, TheEntryAndTheListingNameEachOtherTheIconAndThisVersion) {
  const XmlElement component = listing();
  ASSERT_EQ(component.name, "component");
  EXPECT_EQ(childNamed(component, "id")->text, kAppId);
  EXPECT_EQ(childNamed(component, "launchable")->text, std::string(kAppId) + ".desktop");
  EXPECT_EQ(childNamed(*childNamed(component, "releases"), "release")->attributes.at("version"), WUZZLETS_VERSION)
      << "the newest release comes first";

  const std::string icon = desktopEntry().at("Icon").at("");
  TestRuntime app;
  for (const int size : {48, 64, 128, 256, 512}) {
    EXPECT_TRUE(app.runtime.files().exists(fmt::format("moreApps/hicolor/{0}x{0}/apps/{1}.png", size, icon)))
        << icon << " at " << size;
  }
}

// The checker of Debian 12 takes any id and any value in a content rating, and a software centre shows a rating that
// it cannot read as unknown.
TEST(DesktopListing, TheContentRatingSpeaksOnlyTheWordsOfItsScheme) {
  static const std::set<std::string, std::less<>> kAttributes{
      "violence-cartoon", "violence-fantasy",     "violence-realistic", "violence-bloodshed",
      "violence-sexual",  "violence-desecration", "violence-slavery",   "violence-worship",
      "drugs-alcohol",    "drugs-narcotics",      "drugs-tobacco",      "sex-nudity",
      "sex-themes",       "sex-homosexuality",    "sex-prostitution",   "sex-adultery",
      "sex-appearance",   "language-profanity",   "language-humor",     "language-discrimination",
      "social-chat",      "social-info",          "social-audio",       "social-location",
      "social-contacts",  "money-purchasing",     "money-advertising",  "money-gambling"};
  static const std::set<std::string, std::less<>> kLevels{"none", "mild", "moderate", "intense"};
  const XmlElement component = listing();
  const XmlElement* rating = childNamed(component, "content_rating");
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->attributes.at("type"), "oars-1.1");
  std::set<std::string> seen;
  for (const XmlElement& attribute : rating->children) {
    EXPECT_EQ(attribute.name, "content_attribute");
    const std::string id = attribute.attributes.at("id");
    EXPECT_TRUE(kAttributes.contains(id)) << id;
    EXPECT_TRUE(seen.insert(id).second) << id << " twice";
    EXPECT_TRUE(kLevels.contains(attribute.text.value_or(""))) << id << ": " << attribute.text.value_or("");
  }
}

TEST(DesktopListing, TheEntryIsInTheGamesLanguagesAndNamedAsTheGameNamesItself) {
  const std::map<std::string, Texts> entry = desktopEntry();
  for (const char* key : {"Name", "Comment", "Keywords"}) expectInTheGamesLanguages(key, entry.at(key));
  TestRuntime app;
  for (const auto& [locale, name] : entry.at("Name")) {
    EXPECT_EQ(name, gamesTitle(app.runtime.files(), app.runtime.log(),
                               locale.empty() ? LanguageId::enUs : languageOf(locale)))
        << locale;
  }
}

TEST(DesktopListing, TheListingIsInTheGamesLanguagesAndNamedAsTheEntry) {
  const std::map<std::string, Texts> texts = listingTexts(listing());
  for (const auto& [place, translations] : texts) expectInTheGamesLanguages(place, translations);
  EXPECT_THAT(texts, testing::Contains(testing::Key("/summary1")));
  EXPECT_THAT(texts, testing::Contains(testing::Key("/description1/p1")));
  EXPECT_EQ(texts.at("/name1"), desktopEntry().at("Name"));
}

}  // namespace
}  // namespace wz
