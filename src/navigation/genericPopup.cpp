/*
 * Builds a modal question: a dark curtain and, above it, a square panel with its texts and two
 * round buttons. The constructor makes the parts, then places the buttons and only then fits the
 * texts, because the room for the main text depends on where the buttons are. show() and close()
 * fade the whole group but scale only the panel. Both change active_ at once, so it is the state
 * and not the fade that decides whether a button answers a tap.
 */
#include "navigation/genericPopup.h"

#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr AssetFolder kPopupDir{"navigation/myImages/generic_popup/"};

constexpr float kCurtainAlpha = 0.6f;
constexpr float kPanelSide = 784;
constexpr float kClosedScale = 0.92f;
constexpr Ms kFadeInTime = 200ms, kFadeOutTime = 150ms, kScaleTime = 250ms;

constexpr Color kInk = Color::grey(0.1f);
constexpr float kTitleSize = 70, kTextSize = 56;
constexpr float kTitleBelowTop = 120, kTitleMargins = 200, kTallestTitle = 190;
constexpr float kTitleBottomWithoutTitle = 100, kTextBelowTitle = 80;
constexpr float kTextAboveButtons = 100;  // from their centres

constexpr float kButtonScale = 1.1f, kButtonPressScale = 1.3f, kButtonTouchRadius = 135;
constexpr Vec2 kButtonMargin{70, 50};
constexpr float kTightButtonMargin = 20;
constexpr float kButtonsClosest = 290, kButtonsFarthest = 500;  // from centre to centre

Text& addParagraph(Group& panel, std::string words, const char* font, float width) {
  Text& text = panel.add<Text>(
      {.text = std::move(words), .font = font, .width = width, .align = TextAlign::center, .color = kInk});
  // With the anchor at the top edge, y is where the first line starts and longer text grows
  // downwards, which layOutTexts counts on.
  text.setAnchorY(0);
  return text;
}

}  // namespace

GenericPopup::GenericPopup(Spawn spawn, Def def)
    : Group(spawn), def_(std::move(def)), squareW_(kPanelSide * def_.scale), panel_(add<Group>()) {
  addCurtain(*this, Color::grey(0)).setAlpha(kCurtainAlpha);
  // The panel was added in the initialiser list, before the curtain, and would otherwise lie
  // beneath it.
  panel_.toFront();
  panel_.setPosition(halfW, halfH);
  addDummyTouchTap(panel_.add<Image>(kPopupDir + "pop-up-empty.png", squareW_, squareW_));

  const FontSet& fonts = def_.common.fontsStyle1();
  if (def_.title) title_ = &addParagraph(panel_, *def_.title, fonts.bold, squareW_ - kTitleMargins);
  text_ = &addParagraph(panel_, def_.text, fonts.regular, squareW_ - def_.textDistFromEdge);
  yes_ = &addButton(Answer::yes, "tick_white.png");
  no_ = &addButton(Answer::no, "x_white.png");
  placeButtons();
  layOutTexts();

  if (!def_.tapSound.empty()) loadSounds(this, "", {{"tapSound", def_.tapSound}});
  setAlpha(0);
}

Group& GenericPopup::addButton(Answer answer, std::string_view icon) {
  auto& button = panel_.add<Group>();
  button.setScale(kButtonScale);
  DisplayObject& disc = button.add<Image>(kPopupDir + "black_circle.png");
  disc.setFillColor(Color::grey(0));
  button.add<Image>(kPopupDir + icon);

  DisplayObject& area = makeTouchArea(button.add<Circle>(kButtonTouchRadius));
  addTouchFeedback(area, {.animObj = disc, .sc = kButtonPressScale, .disableTouchesBelow = true});
  area.onTap([this, answer](const TapEvent&) {
    // The buttons are still on screen during the fade-out; this keeps a second tap from running an
    // action again.
    if (!active_) return true;
    close(answer);
    playSound(this, "tapSound");
    return true;
  });
  return button;
}

void GenericPopup::placeButtons() {
  // Measured from the panel's centre. For scale 1, room is 392 - 148.5 = 243.5 and x is 173.5, so
  // the buttons are 347 apart. For scale 0.8, x would be 95.1, only 190.2 apart, so the tight
  // margin gives 145.1 instead.
  const float room = squareW_ / 2 - kButtonTouchRadius * kButtonScale;
  float x = std::min(room - kButtonMargin.x, kButtonsFarthest / 2);
  if (2 * x < kButtonsClosest) x = room - kTightButtonMargin;
  yes_->setPosition(x, room - kButtonMargin.y);
  no_->setPosition(-x, room - kButtonMargin.y);
}

void GenericPopup::layOutTexts() {
  float titleBottom = kTitleBottomWithoutTitle;
  if (title_) {
    title_->setY(-squareW_ / 2 + kTitleBelowTop + def_.titleOffsetY);
    // The size starts again from its full value on each run, so a text shortened since the last
    // fit is not held to an earlier, smaller size.
    title_->setFontSize(kTitleSize + def_.titleSizeOffset);
    titleBottom = title_->y() + fitText(*title_, {.height = kTallestTitle}).height();
  }
  text_->setY(titleBottom + kTextBelowTitle + def_.textYOffset);
  text_->setFontSize(kTextSize + def_.textSizeOffset);
  const float room = yes_->y() - kTextAboveButtons - text_->y();
  // A height of zero or less cannot be fitted, so the text then keeps the size set above.
  if (room > 0) fitText(*text_, {.height = room});
}

void GenericPopup::show(Ms delay) {
  active_ = true;
  // Only a fully faded popup is shrunk first; one caught during its fade-out grows on from the
  // size it has.
  if (alpha() == 0) panel_.setScale(panel_.xScale() * kClosedScale);
  gradualAlpha({.obj = this, .v1 = 1, .dur = kFadeInTime, .del = delay});
  scaleObj({.obj = panel_, .sc = 1, .dur = kScaleTime, .del = delay, .ease = Ease::outQuad, .start = def_.onShow});
}

void GenericPopup::close(Answer answer, Ms delay) {
  active_ = false;
  gradualAlpha({.obj = this, .v1 = 0, .dur = kFadeOutTime, .del = delay});
  scaleObj({.obj = panel_,
            .sc = kClosedScale,
            .dur = kScaleTime,
            .del = delay,
            .ease = Ease::outQuad,
            .start = def_.onClose});
  if (const Callback& action = answer == Answer::yes ? def_.yesAction : def_.noAction) action();
}

void GenericPopup::setMainText(std::string text) {
  text_->setText(std::move(text));
  layOutTexts();
}

void GenericPopup::setTitleText(std::string text) {
  if (title_) title_->setText(std::move(text));
  layOutTexts();
}

void GenericPopup::insertInPopup(DisplayObject& obj) {
  // The object becomes a child of the popup, not of the panel, so it fades with the rest but is
  // not scaled by show and close.
  reorderGroup({.group = *this, .objToInsert = obj, .objReference = &panel_});
}

}  // namespace wz
