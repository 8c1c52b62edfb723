/*
 * Covers the choice of a language, the texts that ship with the game and the lookup of single
 * strings. The shipped texts are read from the real resources, so those cases fail when a
 * translation file lags behind the English one. The lookup cases use a folder that the test fills
 * itself, which lets them add, break and reload files between two requests. A language's texts are
 * read when first needed and then kept, so a changed file shows only after a reload or an unload.
 */
#include <gmock/gmock.h>

#include <map>

#include "resourceFolder.h"
#include "runtime/system/files.h"
#include "runtime/system/xml.h"
#include "support/foundation/testCommon.h"

namespace wz {
namespace {

using enum LanguageId;
using testing::HasSubstr;

TEST(LanguageId, FollowsTheDevice) {
  struct Case {
    const char* locale;
    LanguageId desktop;
    LanguageId android;
  };
  // The platforms differ on purpose here: a bare "es" or an unlisted country such as es_MX is
  // Latin American on the desktop but plain Spanish on Android, and en_IE is British only on the
  // desktop. Unknown locales fall back to American English on both.
  for (const auto& [locale, desktop, android] : {Case{"es_MX", esLatin, es},
                                                 {"es_US", esLatin, esLatin},
                                                 {"es_ES", es, es},
                                                 {"es", esLatin, es},
                                                 {"en_IE", enUk, enUs},
                                                 {"en_GB.UTF-8", enUk, enUk},
                                                 {"zh_CN", chSi, chSi},
                                                 {"zh_TW", chTr, chTr},
                                                 {"zh_HK", chTr, enUs},
                                                 {"pt_BR", pt, pt},
                                                 {"id_ID", in, enUs},
                                                 {"xx_YY", enUs, enUs},
                                                 {"C", enUs, enUs}}) {
    EXPECT_EQ(languageOfDevice(parseLocale(locale), Platform::linuxDesktop), desktop) << locale;
    EXPECT_EQ(languageOfDevice(parseLocale(locale), Platform::android), android) << locale;
  }
}

TEST(ShippedTexts, EveryLanguageHasBothFilesWithExactlyTheEnglishKeys) {
  TestRuntime app;
  // Returns a list rather than a set, so that a key entered twice in one file makes the comparison
  // fail. The order of the keys is free.
  const auto keysOf = [&app](const std::string& file) {
    std::vector<std::string> keys;
    for (XmlElement& entry : readXml(app.runtime.files(), file, app.runtime.log()).children)
      keys.push_back(entry.attributes["name"]);
    return keys;
  };
  for (const std::string stem : {"texts/x_lang_", "moreApps/texts/x_more_lang_"}) {
    const std::vector<std::string> english = keysOf(stem + "en_us.xml");
    // Two unreadable files would both give empty lists and match, so the English one must have
    // entries.
    ASSERT_FALSE(english.empty()) << stem;
    for (const std::string_view language : kLanguageNames) {
      const std::string file = stem + std::string(language) + ".xml";
      EXPECT_THAT(keysOf(file), testing::UnorderedElementsAreArray(english)) << file;
    }
  }
}

// Its buttons in bold, and its title as the home screen's tab says it.
TEST(ShippedTexts, EveryLanguageHasAParentsPageThatNamesTheButtonsAsItsScreensDo) {
  TestRuntime app;
  for (const std::string_view language : kLanguageNames) {
    const std::string name(language);
    const std::optional<std::string> page = app.runtime.files().read("parents/" + name + ".html");
    ASSERT_TRUE(page) << name;
    std::map<std::string, std::string> texts;
    for (XmlElement& entry : readXml(app.runtime.files(), "texts/x_lang_" + name + ".xml", app.runtime.log()).children)
      texts[entry.attributes["name"]] = entry.text.value_or("");
    // A key missing from the texts yields an empty string here, and the search is then for an
    // empty heading, which a proper page does not contain.
    EXPECT_THAT(*page, HasSubstr("<h1>" + texts["parents"] + "</h1>")) << name;
    for (const char* button : {"settings", "new", "delete round", "easy", "hard"})
      EXPECT_THAT(*page, HasSubstr("<b>" + texts[button] + "</b>")) << name << " " << button;
  }
}

// Full-width marks bring their own space. The Korean sentence ends with an ASCII mark and the bare
// katakana word with none, so both get one, and an empty first sentence must not leave a space in
// front.
TEST(JoinSentences, PutsASpaceUnlessTheFirstEndsWithAFullWidthMark) {
  for (const auto& [first, joined] : {std::pair{"Well done!", "Well done! Play?"},
                                      {"만세!", "만세! Play?"},
                                      {"太棒了！", "太棒了！Play?"},
                                      {"とけたよ。", "とけたよ。Play?"},
                                      {"「ね」", "「ね」Play?"},
                                      {"ゲーム", "ゲーム Play?"},
                                      {"", "Play?"}})
    EXPECT_EQ(joinSentences(first, "Play?"), joined) << first;
}

class LanguageTest : public testing::Test {
 protected:
  void writeTexts(const std::string& id, const std::string& entries) {
    resources.write("texts/x_lang_" + id + ".xml", "<texts>" + entries + "</texts>");
  }
  void writeMoreApps(const std::string& id, const std::string& entries) {
    resources.write("moreApps/texts/x_more_lang_" + id + ".xml", "<texts>" + entries + "</texts>");
  }

  // Must stay ahead of app, whose runtime is built on this folder. The folder is still empty at
  // that point, so each case writes its files before it first asks for a text.
  ResourceFolder resources;
  TestCommon app{resources.def({.locale = parseLocale("ru_RU")})};
  Language& language = app.common.language;
};

TEST_F(LanguageTest, ALanguageCountsOnlyWhenBothItsFilesCanBeRead) {
  writeTexts("en_us", R"(<t name="play">Play</t>)");
  writeTexts("ru", R"(<t name="play">Играть</t>)");
  language.loadLanguage();
  EXPECT_EQ(language.getString("play").text, "Play");
  // Russian has its main file but not the one for more apps, so the device's language is passed
  // over. English serves as the fallback although it lacks that file too.
  EXPECT_FALSE(app.common.fontsStyle1().isNative);

  // A readable file without entries is enough to make the language count.
  writeMoreApps("ru", "");
  language.loadLanguage();
  EXPECT_EQ(language.getString("play").text, "Играть");
  EXPECT_TRUE(app.common.fontsStyle2().isNative);

  // No German file exists, so even an explicit request ends in English.
  language.loadLanguage(de);
  EXPECT_EQ(language.getLanguage(), enUs);

  // A file with broken XML counts as one that can't be read, which takes Russian away again on the
  // next load.
  writeTexts("ru", "<t name=");
  language.loadLanguage();
  EXPECT_EQ(language.getString("play").text, "Play");
}

TEST_F(LanguageTest, GivesTheFirstEntryOfAKeyWithItsAttributes) {
  writeTexts("en_us", R"(<t name="a" custom1="-4" custom2="wide" popupScale="1.25">Tom &amp; Ida</t>
                         <t name="a">second</t> <t name="blank" custom1="+3"> </t>)");
  // No load is called for: the first request reads the file. A later entry with the same key is
  // ignored.
  const TextRecord first = language.getString("a");
  EXPECT_EQ(first.text, "Tom & Ida");
  EXPECT_EQ(first.custom1(), -4);
  // An attribute that is no number gives 0, whereas number() returns the caller's fallback when
  // the attribute is absent, as for sizeOff below.
  EXPECT_EQ(first.custom2(), 0);
  EXPECT_EQ(first.number("popupScale", 1), 1.25);
  EXPECT_EQ(first.number("sizeOff", 1), 1);
  // A text of nothing but blanks comes out empty, yet its attributes stay usable.
  EXPECT_EQ(language.getString("blank").text, "");
  EXPECT_EQ(language.getString("blank").custom1(), 3);
  EXPECT_EQ(language.getString("unknown").text, "");
  EXPECT_THAT(app.log, testing::IsEmpty());
}

TEST_F(LanguageTest, ReadsAGroupOnceUntilItIsDropped) {
  EXPECT_EQ(language.getString("more", TextGroup::moreApps).text, "");
  writeMoreApps("en_us", R"(<t name="more">More</t>)");
  // The failed first read is remembered as an empty group, so the new file goes unnoticed until
  // the group is unloaded.
  EXPECT_EQ(language.getString("more", TextGroup::moreApps).text, "");
  language.unloadStringsOfGroup(TextGroup::moreApps);
  EXPECT_EQ(language.getString("more", TextGroup::moreApps).text, "More");
}

// Only a test build says so in the log, but every build keeps the key, so that a long run can look for it.
TEST_F(LanguageTest, KeepsEachMissingKeyOnceAndATestBuildWarnsOfIt) {
  writeTexts("en_us", R"(<t name="play">Play</t> <t name="blank"> </t>)");
  for (const Build build : {Build::release, Build::test}) {
    TestCommon game(resources.def(), build);
    Language& texts = game.common.language;
    // The empty key is asked for on purpose and must be neither kept nor reported. "blank" exists
    // but has no text, which counts as missing.
    for (const std::string_view key : {"", "gone", "play", "blank", "gone"}) texts.getString(key);
    texts.getString("gone", TextGroup::moreApps);
    // Keys are kept in the order first asked for, and the same key from another group adds no
    // second entry.
    EXPECT_THAT(texts.missingKeys(), testing::ElementsAre("gone", "blank"));
    if (build == Build::release) {
      EXPECT_THAT(game.log, testing::IsEmpty());
    } else {
      // Unlike the list of keys, the log repeats itself: "gone" is asked for three times, once in
      // the other group, and each request gets its line.
      EXPECT_THAT(game.log, testing::ElementsAre("WARNING: 'gone' requested but not found in xml !",
                                                 "WARNING: 'blank' requested but not found in xml !",
                                                 "WARNING: 'gone' requested but not found in xml !",
                                                 "WARNING: 'gone' requested but not found in xml !"));
    }
  }
}

}  // namespace
}  // namespace wz
