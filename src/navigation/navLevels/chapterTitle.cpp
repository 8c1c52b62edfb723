/*
 * Lays out a castle's name, the difficulty and a loading line, and reveals them either with a drop
 * and a fade or at once. Both ways go through setChapter, which sets the text and works out where
 * the name must end.
 */
#include "navigation/navLevels/chapterTitle.h"

#include <string>

#include "foundation/common.h"
#include "foundation/common/fitText.h"
#include "foundation/common/transitions.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kWidth = 1700;
constexpr float kNameSize = 120, kLineSize = 58;
constexpr float kOneLineHeight = 200, kTallestName = 300;
constexpr float kOneLineBottom = 300, kTwoLinesBottom = 330, kNativeFontLift = 10;
constexpr float kDifficultyBelowName = 60, kLoadingAboveBottom = 170;
constexpr float kDropsFrom = 100;
constexpr Ms kDelay = 585ms, kDropTime = 400ms, kFadeTime = 800ms;

Text& addLine(Group& title, Common& common, std::string_view key) {
  Text& line = title.add<Text>(
      {.text = common.language.getString(key).text, .font = common.fontsStyle2().light, .size = kLineSize});
  return fitText(line, {.width = kWidth});
}

}  // namespace

ChapterTitle::ChapterTitle(Spawn spawn, Common& common, Difficulty difficulty) : Group(spawn), common_(common) {
  addLine(*this, common, "loading...").setY(common.screen.botEdge - kLoadingAboveBottom);
  name_ = &add<Text>(
      {.font = common.fontsStyle2().regular, .size = kNameSize, .width = kWidth, .align = TextAlign::center});
  // With the anchor at the bottom, a name of two lines grows upwards and keeps its distance from
  // the difficulty.
  name_->setAnchorY(1);
  difficulty_ = &addLine(*this, common, std::string("levels:").append(toString(difficulty)));
  setX(halfW);
  setAlpha(0);
}

float ChapterTitle::setChapter(int chapter) {
  name_->setText(common_.language.getString("castle " + std::to_string(chapter)).text);
  fitText(*name_, {.height = kTallestName});
  // The height is read after fitting, as that may have changed it. A fitted height of 240 counts
  // as two lines and ends 330 below the top edge, or 320 with a native font; the difficulty then
  // stands at 390 or 380.
  const float bottom = common_.screen.topEdge + (name_->height() > kOneLineHeight ? kTwoLinesBottom : kOneLineBottom) -
                       (common_.fontsStyle2().isNative ? kNativeFontLift : 0);
  difficulty_->setY(bottom + kDifficultyBelowName);
  return bottom;
}

void ChapterTitle::show(int chapter) {
  const float bottom = setChapter(chapter);
  name_->setY(bottom - kDropsFrom);
  // The name arrives at 985 ms, but the fade runs on to 1385, and isReady holds only when that has
  // brought alpha to 1.
  moveXY({.obj = name_, .y = bottom, .dur = kDropTime, .del = kDelay, .ease = Ease::outQuad});
  gradualAlpha({.obj = this, .v1 = 1, .dur = kFadeTime, .del = kDelay});
}

void ChapterTitle::showAtOnce(int chapter) {
  name_->setY(setChapter(chapter));
  setAlpha(1);
}

}  // namespace wz
