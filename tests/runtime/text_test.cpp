/*
 * Checks how text is measured, broken into lines, drawn and edited. Sizes and line counts are read
 * from the text or its layout, while drawing is judged by screenshots, whose lit pixels inkOf
 * turns into a box in the units of the text's position. The text field tests type through a
 * simulated hand and watch both the field's listener and a key listener on the stage.
 */
#include "runtime/text/text.h"

#include <gmock/gmock.h>

#include <set>

#include "runtime/artFixture.h"
#include "runtime/input/input.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/text/lineBreaks.h"
#include "runtime/text/textField.h"
#include "runtime/text/textLayout.h"

namespace wz {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test, public TestRuntime {};

// The box, in content units, of the lit pixels of a screenshot.
Bounds inkOf(const Pixels& shot) {
  std::optional<Bounds> ink;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.at(x, y).r < 64) continue;
      // One pixel spans two units: pixel 500,350 becomes 1000,700, where the tests place their
      // text.
      const Bounds pixel = Bounds::around(toVec2({x, y}) * 2);
      ink = ink.value_or(pixel).joined(pixel);
    }
  }
  return ink.value_or(Bounds{});
}

TEST_F(TextTest, IsMeasuredAsSoonAsItIsSet) {
  Text& text = stage.add<Text>({.text = "Hello there", .font = "Arial", .size = 100});
  EXPECT_NEAR(text.width(), 483.5, 1);
  // Width follows the font size: 483.5 * 0.505 is 244.2.
  text.setFontSize(50.5f);
  EXPECT_NEAR(text.width(), 244.2, 1);
  const float lineHeight = text.height();

  // The 244 units no longer fit, so the line breaks at its one space. The size then reports the
  // wrap width, not that of the longer line.
  text.setWrapWidth(150);
  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_EQ(text.size(), (Vec2{150, 2 * lineHeight}));
  text.setText("これは空白のない長い文です");
  EXPECT_GT(text.lineCount(), 3);

  text.setWrapWidth(0);
  text.setText("");
  EXPECT_EQ(text.size(), (Vec2{0, lineHeight}));
  // The last byte opens a two-byte UTF-8 character that never follows; the text before it must
  // still be measured.
  text.setText("cut \xd0");
  EXPECT_GT(text.width(), 50);
}

TEST_F(TextTest, EveryScriptIsDrawnWithoutAMissingGlyph) {
  OffscreenRenderer renderer(runtime.screen().window);
  for (const char* font : {kSystemFont, kSystemFontBold, "Poppins-Light", "Copperplate-Gothic-Bold-Regular"}) {
    for (const char* words :
         {"Größe où niño", "Замок дракона", "お城のドラゴン", "किले का ड्रैगन", "용의 성", "龙的城堡"}) {
      Text& text = stage.add<Text>({.text = words, .font = font, .size = 100});
      text.setPosition(1000, 700);
      EXPECT_EQ(text.missingGlyphs(), 0) << words;
      const Bounds ink = inkOf(renderer.screenshot(runtime));
      EXPECT_NEAR(ink.width(), text.width(), 30) << font << " " << words;
      EXPECT_NEAR(ink.centre().y, 700, 20) << font << " " << words;
      text.remove();
    }
  }
  // A private-use character, which fonts normally lack, shows that missing glyphs are counted, so
  // the zeros above mean something.
  EXPECT_EQ(stage.add<Text>({.text = "\U0010fffd"}).missingGlyphs(), 1);
}

// At every width, lines break between words alone, and none starts with closing punctuation.
TEST_F(TextTest, KeepsTheWordsOfEveryScriptWhole) {
  struct Case {
    const char* language;
    std::string text;
    std::vector<std::string> whole;
  };
  const Case cases[] = {
      {"ko", "이 창이 닫힐 때까지 숫자 ‘일’을 계속 누르고 계세요.", {"닫힐", "때까지", "‘일’을", "누르고", "계세요."}},
      {"ko", "인터넷에 연결되어 있지 않아요. 연결을 확인하고 이 페이지를 다시 열어 주세요.", {"확인하고", "주세요."}},
      {"ja", "やったね！かんたんな パズルが ぜんぶ とけたよ！", {"かんたんな", "パズルが", "とけたよ！"}},
      {"ja",
       "この画面が閉じるまで、数字の「一」を押し続けてください。",
       {"画面が", "閉じるまで、", "「一」を", "ください。"}},
      {"ja",
       "音量が上がっているか、正しいスピーカーが選ばれているかをご確認ください。\n\nゲームを閉じてください。",
       {"スピーカーが", "選ばれているかを", "ご確認ください。", "ゲームを"}},
      {"ja",
       "インターネットに接続されていません。接続を確認して、もう一度このページを開いてください。",
       {"インターネットに", "されていません。", "確認して、", "ページを", "開いてください。"}},
      // Spaced round a Latin name alone, it still breaks between its phrases.
      {"ja", "Wuzzlet が門にたどり着くには、まず何を動かせばよいでしょう？", {"Wuzzlet", "まず", "でしょう？"}},
      {"zh_tw", "請按住數字「壹」，直到這個視窗關閉。", {"數字", "「壹」，", "直到", "視窗", "關閉。"}},
      {"zh_tw", "太棒了！簡單謎題全都解開了！也想玩玩看簡單關卡嗎？", {"了！", "簡單", "謎題", "解開", "嗎？"}},
      {"zh_cn", "请按住数字“壹”，直到此窗口关闭。", {"按住", "数字", "“壹”，", "窗口", "关闭。"}},
      {"en", "Press and hold the number one until this window closes.", {"number", "window", "closes."}},
      {"ru",
       "Нажмите на цифру «один» и удерживайте, пока это окно не закроется.",
       {"«один»", "удерживайте,", "закроется."}},
      {"hi", "अंक एक को तब तक दबाए रखें, जब तक यह विंडो बंद न हो जाए।", {"दबाए", "रखें,", "विंडो", "जाए।"}}};
  for (const auto& [language, text, whole] : cases) {
    std::set<int> lineCounts;
    for (float width = 120; width < 1200; width += 20) {
      const TextLayout layout({.text = text, .size = 40, .width = width}, language);
      const std::vector<std::string> lines = layout.lines();
      lineCounts.insert(static_cast<int>(lines.size()));
      std::size_t lineStart = 0;
      for (const std::string& line : lines) {
        // Offsets are in bytes. Searching from the end of the previous line matches a line to its
        // own place, not to the same words further up.
        lineStart = text.find(line, lineStart);  // past a line feed
        for (const std::string& word : whole) {
          const std::size_t at = text.find(word);
          ASSERT_NE(at, std::string::npos) << word;
          // Both comparisons are strict: "number" starts at byte 19 of the English text and is 6
          // long, so a line may start at 19 or 25, but not from 20 to 24.
          EXPECT_FALSE(lineStart > at && lineStart < at + word.size()) << "split " << word << " at " << width;
        }
        for (const char* closing : {"。", "，", "、", "」", "！", "？", "."})
          EXPECT_FALSE(line.starts_with(closing)) << line << " at " << width;
        lineStart += line.size();
      }
      EXPECT_EQ(lineStart, text.size()) << width;
    }
    // Were the width ignored, the checks above could pass on one unbroken line.
    EXPECT_GT(lineCounts.size(), 3) << text;

    // As a web page breaks its lines.
    const std::vector<std::size_t> breaks = lineBreaks(text);
    // An empty list would pass the loop below unnoticed; five phrases need at least four breaks
    // between them.
    EXPECT_GE(breaks.size(), whole.size() - 1) << text;
    for (const std::size_t lineStart : breaks) {
      for (const std::string& word : whole) {
        const std::size_t at = text.find(word);
        EXPECT_FALSE(lineStart > at && lineStart < at + word.size()) << "may split " << word;
      }
      for (const char* closing : {"。", "，", "、", "」", "！", "？", "."})
        EXPECT_FALSE(std::string_view(text).substr(lineStart).starts_with(closing)) << text.substr(lineStart);
    }
  }

  // A single word wider than the limit stays whole on its line, and widestLine reports the
  // overflow.
  const TextLayout tooLong({.text = "Donaudampfschifffahrtsgesellschaft", .size = 40, .width = 300}, "de");
  EXPECT_EQ(tooLong.lineCount(), 1);
  EXPECT_GT(tooLong.widestLine(), 300);
}

TEST_F(TextTest, IsAlignedWithinItsWidthAndRedrawnWhenChanged) {
  OffscreenRenderer renderer(runtime.screen().window);
  for (const auto& [align, along] :
       {std::pair{TextAlign::left, 0.f}, {TextAlign::center, .5f}, {TextAlign::right, 1.f}}) {
    Text& text = stage.add<Text>({.text = "A much longer text", .width = 800, .align = align});
    text.setPosition(1000, 700);
    // The long text must have been drawn once, so that pixels left over from it would make the ink
    // wider than 70.
    renderer.draw(runtime);
    text.setText("HH");
    const Bounds ink = inkOf(renderer.screenshot(runtime));
    EXPECT_LT(ink.width(), 70);
    // A width of 800 centred on 1000 spans 600 to 1400. The ink's left edge, middle or right edge
    // must therefore lie at 600, 1000 or 1400.
    EXPECT_NEAR(ink.pointAt({along, 0}).x, 600 + 800 * along, 8);
    text.remove();
  }
}

class TextFieldTest : public TextTest {
 protected:
  TextFieldTest() {
    field.setPosition(1000, 700);
    field.onUserInput([this](UserInputPhase phase) { phases.push_back(phase); });
    runtime.input().onKey(stage, [this](const KeyEvent&) { return ++keysPassedOn > 0; });
  }

  TextField& field = stage.add<TextField>({.size = {700, 200}, .text = "Zoë", .align = TextAlign::center});
  std::vector<UserInputPhase> phases;
  int keysPassedOn = 0;
};

TEST_F(TextFieldTest, EditsWholeCharactersAndKeepsTheKeysWhileItHasTheFocus) {
  using enum UserInputPhase;
  // The text goes from Zoë to Zoë猫, Zo猫, Zoé猫 and, after the jump to the start, oé猫. Deleting back
  // at the start changes nothing and reports nothing, which leaves four editing phases. Enter
  // submits but keeps the focus; the back key ends it.
  field.focus();
  EXPECT_TRUE(runtime.input().isTyping());
  hand.type("猫");
  hand.key(Key::left);
  hand.key(Key::deleteBack);
  hand.type("é");
  hand.key(Key::home);
  hand.key(Key::deleteBack);
  hand.key(Key::deleteForward);
  hand.key(Key::enter);
  hand.key(Key::back);
  EXPECT_EQ(field.text(), "oé猫");
  EXPECT_THAT(phases, ElementsAre(began, editing, editing, editing, editing, submitted, ended));
  EXPECT_EQ(keysPassedOn, 0);

  hand.type("x");
  EXPECT_EQ(keysPassedOn, 1);
  EXPECT_FALSE(runtime.input().isTyping());

  // The field spans 650 to 1350 and its text is centred, so this tap lands left of the first
  // letter and puts the cursor there.
  hand.tap({700, 700});
  hand.type("L");
  EXPECT_EQ(field.text(), "Loé猫");
}

TEST_F(TextFieldTest, ItsListenerMayRefuseAKeystrokeOrRemoveIt) {
  std::string kept;
  field.onUserInput([&](UserInputPhase phase) {
    // The cursor stands before the ë. The # makes Zo#ë, which is set back to Zoë, and the l that
    // follows must still land in the same place: Zolë.
    if (field.text().find('#') != std::string::npos) field.setText("Zoë");
    kept = field.text();
    // Removal comes after the text is kept, as the test can't ask the field later. With the field
    // gone, the back key reaches the stage.
    if (phase == UserInputPhase::submitted) field.remove();
  });
  field.focus();
  hand.key(Key::left);
  hand.type("#");
  hand.type("l");
  hand.key(Key::enter);
  hand.key(Key::back);
  EXPECT_EQ(kept, "Zolë");
  EXPECT_EQ(keysPassedOn, 1);
}

}  // namespace
}  // namespace wz
