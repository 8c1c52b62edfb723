#include "runtime/text/text.h"

#include <gmock/gmock.h>

#include "runtime/artFixture.h"
#include "runtime/input/input.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/text/textField.h"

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
      const Bounds pixel = Bounds::around(toVec2({x, y}) * 2);
      ink = ink.value_or(pixel).joined(pixel);
    }
  }
  return ink.value_or(Bounds{});
}

TEST_F(TextTest, IsMeasuredAsSoonAsItIsSet) {
  Text& text = stage.add<Text>({.text = "Hello there", .font = "Arial", .size = 100});
  EXPECT_NEAR(text.width(), 483.5, 1);
  text.setFontSize(50.5f);
  EXPECT_NEAR(text.width(), 244.2, 1);
  const float lineHeight = text.height();

  text.setWrapWidth(150);
  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_EQ(text.size(), (Vec2{150, 2 * lineHeight}));
  text.setText("これは空白のない長い文です");
  EXPECT_GT(text.lineCount(), 3);

  text.setWrapWidth(0);
  text.setText("");
  EXPECT_EQ(text.size(), (Vec2{0, lineHeight}));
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
  EXPECT_EQ(stage.add<Text>({.text = "\U0010fffd"}).missingGlyphs(), 1);
}

TEST_F(TextTest, IsAlignedWithinItsWidthAndRedrawnWhenChanged) {
  OffscreenRenderer renderer(runtime.screen().window);
  for (const auto& [align, along] :
       {std::pair{TextAlign::left, 0.f}, {TextAlign::center, .5f}, {TextAlign::right, 1.f}}) {
    Text& text = stage.add<Text>({.text = "A much longer text", .width = 800, .align = align});
    text.setPosition(1000, 700);
    renderer.draw(runtime);
    text.setText("HH");
    const Bounds ink = inkOf(renderer.screenshot(runtime));
    EXPECT_LT(ink.width(), 70);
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

  hand.tap({700, 700});
  hand.type("L");
  EXPECT_EQ(field.text(), "Loé猫");
}

TEST_F(TextFieldTest, ItsListenerMayRefuseAKeystrokeOrRemoveIt) {
  std::string kept;
  field.onUserInput([&](UserInputPhase phase) {
    if (field.text().find('#') != std::string::npos) field.setText("Zoë");
    kept = field.text();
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
