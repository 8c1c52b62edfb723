/*
 * Checks what the game takes from the system around it: files, XML, the log, locale names and
 * dates. The file tests share a fixture with a scratch folder, and Files works on the folders
 * named inside it. They look at results through Files and also at the folder itself, to catch
 * leftovers that Files would not report. Where a fault has to be logged, a Log with a listener
 * collects the lines. Locale names and dates are checked as plain text in and values out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/core/log.h"
#include "runtime/system/date.h"
#include "runtime/system/device.h"
#include "runtime/system/files.h"
#include "runtime/system/xml.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  // Counts whatever lies directly in the documents folder, so a leftover draft shows up too.
  long numDocuments() const { return std::distance(fs::directory_iterator(folders_.documents), {}); }

  ScratchFolder scratch_;
  // The documents folder is several levels deep in folders that do not exist at first, so writing
  // cannot rely on them. The members below use those above and must stay in this order.
  Folders folders_{scratch_.path() + "/resources", scratch_.path() + "/not/made/yet", scratch_.path() + "/tmp"};
  Files files_{folders_, nullptr, std::make_shared<const FolderLock>(folders_.documents)};
};

TEST_F(FilesTest, WriteMakesTheFolderAndReplacesTheWholeFile) {
  EXPECT_EQ(files_.read("a.json", Folder::documents), std::nullopt);
  ASSERT_TRUE(files_.write("a.json", "a long first version"));
  // The length is given because the text holds a zero byte, at which it would otherwise end.
  const std::string binary("b\0\n", 3);
  ASSERT_TRUE(files_.write("a.json", binary));
  EXPECT_EQ(files_.read("a.json", Folder::documents), binary);
  EXPECT_FALSE(files_.exists("a.json", Folder::resources));
  // One entry means that neither of the two writes left a draft beside the file.
  EXPECT_EQ(numDocuments(), 1);
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesNoDraft) {
  // Makes "taken" a folder and "inner" a file, so that each can stand in the way of a later write.
  ASSERT_TRUE(files_.write("taken/inner", "kept"));
  EXPECT_FALSE(files_.write("taken", "a folder is in the way"));
  EXPECT_FALSE(files_.write("taken/inner/deeper", "a file is in the way"));
  EXPECT_EQ(files_.read("taken", Folder::documents), std::nullopt);
  EXPECT_EQ(files_.read("taken/inner", Folder::documents), "kept");
  // Only the folder "taken" is there; a draft from a failed write would be a second entry.
  EXPECT_EQ(numDocuments(), 1);
}

TEST_F(FilesTest, RenameAsideKeepsEveryEarlierCopy) {
  EXPECT_FALSE(files_.renameAside("p.json"));
  for (const char* contents : {"first", "second"}) {
    files_.write("p.json", contents);
    EXPECT_TRUE(files_.renameAside("p.json"));
  }
  EXPECT_FALSE(files_.exists("p.json", Folder::documents));
  // The first copy gets the plain suffix and the next one a number, so an earlier copy is not
  // overwritten.
  EXPECT_EQ(files_.read("p.json.damaged", Folder::documents), "first");
  EXPECT_EQ(files_.read("p.json.damaged2", Folder::documents), "second");
}

TEST_F(FilesTest, AFileLargerThanItCanBeIsNotReadAndSaysSo) {
  std::vector<std::string> lines;
  const Log log([&](std::string_view line) { lines.emplace_back(line); });
  fs::create_directories(folders_.resources);
  const Files files({.resources = folders_.resources}, &log);
  const std::string huge = files.path("huge.xml");
  std::ofstream(huge) << "<texts/>";
  fs::resize_file(huge, std::uintmax_t{1} << 40);  // a terabyte, without a byte on the disk
  // The size is looked at before the contents, so the terabyte is never loaded.
  EXPECT_EQ(files.readWhole("huge.xml").fault, ReadFault::tooLarge);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], fmt::format("ERROR: {} is 1099511627776 bytes, more than the {} that it can be, and is not read",
                                  huge, kLargestFile));
  fs::resize_file(huge, 9);
  // The limit itself is still allowed: 9 bytes pass a limit of 9 and fail one of 8. The text has 8
  // bytes, and the ninth is the zero with which the resized file is filled.
  EXPECT_EQ(files.read("huge.xml", Folder::resources, 9), std::string("<texts/>\0", 9));
  EXPECT_EQ(files.readWhole("huge.xml", Folder::resources, 8).fault, ReadFault::tooLarge);
}

TEST_F(FilesTest, WhatCannotBeOpenedIsToldFromWhatIsMissing) {
  ASSERT_TRUE(files_.write("folder/inner", "x"));
  // Opening a pipe for reading normally waits until someone writes to it. The read must come back
  // with a fault instead of hanging the game.
  ASSERT_EQ(mkfifo(files_.path("pipe", Folder::documents).c_str(), 0600), 0);
  // A path that goes through a file counts as missing, while a folder or a pipe exists but cannot
  // be read as a file.
  const std::pair<const char*, ReadFault> cases[]{{"missing", ReadFault::missing},
                                                  {"folder/inner/deeper", ReadFault::missing},
                                                  {"folder", ReadFault::cannotOpen},
                                                  {"pipe", ReadFault::cannotOpen},
                                                  {"folder/inner", ReadFault::none}};
  for (const auto& [name, fault] : cases) EXPECT_EQ(files_.readWhole(name, Folder::documents).fault, fault) << name;
}

// Each draft has ".draft-" and six letters or digits after the file's name; a copy kept by hand, as "p.json.backup",
// is no draft.
TEST_F(FilesTest, OnlyTheDraftsOfTheNamedFileAreRemoved) {
  const std::vector<std::string> drafts{"p.json.draft-a1B2c3", "p.json.draft-XXXXXX"};
  // The near misses have five or seven characters after the dash, a character that is no letter or
  // digit, or another file's name. A looser match would delete files that are not drafts.
  const std::vector<std::string> kept{
      "p.json",        "p.json.damaged",       "p.json.draft-a1B2c",  "p.json.backup",
      "p.json.a1B2c3", "p.json.draft-a1B2c3d", "q.json.draft-a1B2c3", "p.json.draft-a1-2c3"};
  for (const std::string& name : drafts) files_.write(name, "draft");
  for (const std::string& name : kept) files_.write(name, "kept");
  files_.removeDrafts("p.json");
  for (const std::string& name : drafts) EXPECT_FALSE(files_.exists(name, Folder::documents)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(files_.exists(name, Folder::documents)) << name;
}

// The other holder is a process of its own, as a second copy of the app would be.
TEST_F(FilesTest, WhileAnotherProcessHoldsTheDocumentsNothingThereIsChanged) {
  ASSERT_TRUE(files_.write("p.json", "first"));
  ASSERT_TRUE(files_.write("p.json.draft-a1B2c3", "draft"));
  // Runs in the child process made by EXPECT_EXIT. A failed expectation there would not reach this
  // process, so the result travels as the exit code.
  const auto second = [&] {
    std::vector<std::string> lines;
    const Log log([&](std::string_view line) { lines.emplace_back(line); });
    Files other(folders_, &log, std::make_shared<const FolderLock>(folders_.documents));
    const bool refused = !other.write("p.json", "second") && !other.renameAside("p.json") &&
                         !other.keepCopy("p.json", "old", "second") &&
                         other.read("p.json", Folder::documents) == "first";
    other.removeDrafts("p.json");
    // Several changes are refused, but the warning comes only once.
    _exit(refused && lines.size() == 1 && lines[0].starts_with("WARNING: another program is using") ? 0 : 1);
  };
  EXPECT_EXIT(second(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(files_.read("p.json", Folder::documents), "first");
  // The file and its draft are both still there, so removeDrafts() did nothing in the other
  // process.
  EXPECT_EQ(numDocuments(), 2);

  // A second lock is refused within the same process as well.
  EXPECT_EQ(FolderLock(folders_.documents).state(), FolderLock::State::heldElsewhere) << "held by files_";
}

TEST_F(FilesTest, NamesCannotLeadOutOfTheirFolder) {
  // A name may climb out at once, climb out after first going down, or be absolute. Each gives an
  // empty path and a refused write.
  for (const std::string& name : {std::string("../out"), std::string("in/../../out"), scratch_.path() + "/out"}) {
    EXPECT_EQ(files_.path(name, Folder::temporary), "") << name;
    EXPECT_FALSE(files_.write(name, "x")) << name;
  }
}

TEST_F(FilesTest, TheTemporaryFolderIsPrivateAndGoesWithItsOwner) {
  fs::path folder;
  {
    Files other(folders_);
    // The temporary folder is made on the first write, not with the object.
    EXPECT_FALSE(fs::exists(folders_.temporary));
    ASSERT_TRUE(other.write("icon.png", "x", Folder::temporary));
    folder = fs::path(other.path("icon.png", Folder::temporary)).parent_path();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    // Each Files has a temporary folder of its own, so the same name is not found through another
    // one.
    EXPECT_FALSE(files_.exists("icon.png", Folder::temporary));
  }
  // The folder goes when its owner leaves the block above.
  EXPECT_FALSE(fs::exists(folder));
}

TEST(Xml, ReadsEntriesInOrderWithEntitiesDecoded) {
  const XmlElement root = parseXml(R"(<?xml version="1.0"?><!-- note --><texts>
    <t name="a" custom1="-4">Mum &amp; Dad&#10;<![CDATA[<3]]></t>
    <t name="b">  </t>
  </texts>)");
  EXPECT_EQ(root.name, "texts");
  // The root holds only line breaks and spaces between its children, and blank text counts as
  // none.
  EXPECT_EQ(root.text, std::nullopt);
  ASSERT_EQ(root.children.size(), 2u);
  // Entities are decoded, "&#10;" becomes a line break, and the CDATA part is joined on with its
  // "<" as it stands.
  EXPECT_EQ(root.children[0].text, "Mum & Dad\n<3");
  EXPECT_EQ(root.children[0].attributes.at("custom1"), "-4");
  EXPECT_EQ(root.children[1].text, std::nullopt);
}

// Gives one element inside another, with text only in the innermost.
std::string nested(int levels) {
  std::string text;
  for (int level = 0; level < levels; ++level) text += "<t>";
  text += "deepest";
  for (int level = 0; level < levels; ++level) text += "</t>";
  return text;
}

TEST_F(FilesTest, BrokenOrTooDeepXmlHasNoChildrenAndSaysWhyButMissingXmlSaysNothing) {
  std::vector<std::string> lines;
  const Log log([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_TRUE(readXml(files_, "missing.xml", log).children.empty());
  // A file that is not there is no error, unlike one that is there but broken.
  EXPECT_THAT(lines, testing::IsEmpty());

  fs::create_directories(folders_.resources);
  const struct {
    std::string text;
    const char* why;
  } cases[] = {{"<texts><t>one</t><t>two", "at byte"}, {"", "document element"}, {nested(200'000), "deeper than 64"}};
  for (const auto& [text, why] : cases) {
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before it is read.
    std::ofstream(folders_.resources + "/texts.xml") << text;
    lines.clear();
    EXPECT_TRUE(readXml(files_, "texts.xml", log).children.empty()) << why;
    EXPECT_THAT(lines, testing::ElementsAre(
                           testing::AllOf(testing::HasSubstr("ERROR: the file texts.xml"), testing::HasSubstr(why))));
  }
  EXPECT_EQ(parseXml(nested(63)).children.size(), 1u) << "the deepest a file may be";
}

TEST(Log, ShowsEveryByteOfALineButControlCharactersByTheirNumbers) {
  testing::internal::CaptureStderr();
  // The length keeps the zero byte. The tab passes unchanged, but the line break is written as a
  // number, so text from a file cannot start a log line of its own, nor can the escape byte
  // control a terminal.
  Log().print("from a file: {}", std::string("a\0b\x1b[2Jc\td\ne", 12));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "from a file: a\\x00b\\x1b[2Jc\td\\x0ae\n");
}

TEST(Device, LocaleNamesBecomeLanguageTags) {
  // Chinese gets a script in its tag: by region, as "hant" for TW and HK, unless the name gives
  // one, as "zh-Hans-HK" does. The identifier leaves the script out. "C" and an empty name fall
  // back to American English.
  const struct {
    const char *name, *language, *identifier, *tag;
  } cases[] = {
      {"zh_CN.UTF-8", "zh", "zh_cn", "zh-hans-cn"},
      {"zh_TW", "zh", "zh_tw", "zh-hant-tw"},
      {"zh_HK", "zh", "zh_hk", "zh-hant-hk"},
      {"zh-Hans-HK", "zh", "zh_hk", "zh-hans-hk"},
      {"de_DE@euro", "de", "de_de", "de-de"},
      {"es-419", "es", "es_419", "es-419"},
      {"ja", "ja", "ja", "ja"},
      {"C.UTF-8", "en", "en_us", "en-us"},
      {"", "en", "en_us", "en-us"},
  };
  for (const auto& c : cases) {
    const Locale locale = parseLocale(c.name);
    EXPECT_EQ(locale.language, c.language) << c.name;
    EXPECT_EQ(locale.identifier, c.identifier) << c.name;
    EXPECT_EQ(locale.tag, c.tag) << c.name;
  }
}

TEST(Date, OnlyRealDaysAreParsed) {
  // 2024 is a leap year, so this day exists, while the same day in 2023 does not.
  EXPECT_EQ(parseDate("2024-02-29"), (Date{2024, 2, 29}));
  // Besides days that do not exist, months and days without their leading zero and a stray letter
  // at the end are refused.
  for (const char* text : {"2023-02-29", "2024-13-01", "2024-1-1", "2024-01-0x", "today"}) {
    EXPECT_EQ(parseDate(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace wz
