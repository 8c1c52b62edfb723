/*
 * Builds the popups of the settings screen on a common base, which darkens or lightens the screen
 * with a curtain, fades in, and removes itself after fading out. A touch on the curtain closes a
 * popup, as do the buttons and the close zone, and all of them go through close(). The confirm
 * popup is laid out from the edges of its panel, with the body filling what the title and the
 * buttons leave. It accepts a single answer.
 */
#include "settings_screens/popups.h"

#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/common/transitions.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "settings_screens/label.h"

namespace wz {
namespace {

constexpr Color kInk = Color::grey(0.3f);
constexpr Color kPressedButton{0.368f, 0.772f, 0.776f};

constexpr float kTextMargin = 100;
constexpr float kTitleBelowTop = 120;
constexpr float kHighestTitle = 200;
constexpr float kBodyBelowTitle = 80;
constexpr float kBodyAboveButtons = 30;

constexpr float kButtonHeight = 140;
constexpr float kButtonRadius = 65;
constexpr float kButtonPadding = 130;
constexpr float kButtonsAboveBottom = 150;
constexpr float kConfirmInset = 90;
constexpr float kCancelInset = 78;
constexpr float kWidestButtonText = 380;  // two such buttons still leave a gap
constexpr Ms kButtonPause = 150ms;

constexpr float kSoundPanelY = 30;
constexpr float kAdviceTop = -150;
constexpr Vec2 kAdviceBox{1260, 560};
constexpr Vec2 kCloseZoneSize{268, 244};
// The zone's left edge is at 465, which puts its centre at 465 + 134 = 599.
constexpr Vec2 kCloseZonePlace{465 + kCloseZoneSize.x / 2, -310};

Image& addPanel(Group& parent, std::string_view name) {
  auto& panel = parent.add<Image>((navImgDir + "navSettings/").append(name));
  // Without this, a touch on the panel would fall through to the curtain and close the popup.
  addDummyTouchTap(panel);
  return panel;
}

}  // namespace

SettingsPopup::SettingsPopup(Spawn spawn, const Color& curtainColor, Ms fadeOutTime)
    : Group(spawn), fadeOutTime_(fadeOutTime) {
  setPosition(halfW, halfH);
  // Closes as soon as a finger comes down, but takes all phases of the touch, so that nothing
  // beneath reacts to the rest of it.
  addCurtain(*this, curtainColor).onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) close();
    return true;
  });
  setAlpha(0);
  gradualAlpha({.obj = this, .v1 = 1, .dur = 200ms});
}

void SettingsPopup::close() {
  // Several ways of closing can coincide; only the first starts the fade and the removal.
  if (std::exchange(closing_, true)) return;
  // An answer still waiting for its pause is dropped, so a touch on the curtain in that time
  // prevents the action.
  cleanTimers(this);
  gradualAlpha({.obj = this, .v1 = 0, .dur = fadeOutTime_, .func = [this] { remove(); }});
}

ConfirmPopup::ConfirmPopup(Spawn spawn, Def def) : SettingsPopup(spawn, Color::grey(0, 0.6f), 150ms) {
  Image& panel = addPanel(*this, "pop-up-empty.png");
  panel.setYScale(def.heightScale);
  // The height is scaled by hand to match the stretched image. A panel 1000 high at 0.82 reaches
  // from -410 to 410, and its buttons are centred at 410 - 150 = 260.
  const Bounds area = Bounds::around({}, {panel.width(), panel.height() * def.heightScale});
  const float textWidth = area.width() - 2 * kTextMargin;
  const float buttonsY = area.yMax - kButtonsAboveBottom;

  const Text& title = createLabel(*this, {.text = std::move(def.title),
                                          .position = {0, area.yMin + kTitleBelowTop},
                                          .anchor = {0.5f, 0},
                                          .box = {textWidth, kHighestTitle},
                                          .font = kSystemFontBold,
                                          .color = kInk});
  // The title hangs from its top edge, so y plus height is its bottom. The height is read after
  // the fitting, and a longer title pushes the body down.
  const float bodyTop = title.y() + title.height() + kBodyBelowTitle;
  // The box ends 30 above the buttons' top edge: with buttons at 260 that is 260 - 70 - 30 = 160.
  createLabel(*this, {.text = std::move(def.body),
                      .position = {-textWidth / 2, bodyTop},
                      .anchor = {0, 0},
                      .box = {textWidth, buttonsY - kButtonHeight / 2 - kBodyAboveButtons - bodyTop},
                      .size = 56,
                      .font = kSystemFont,
                      .color = kInk});

  confirmButton_ = &addButton(def.confirm, std::move(def.onConfirm));
  confirmButton_->setPosition(area.xMin + kConfirmInset + confirmButton_->width() / 2, buttonsY);
  // The empty action makes this button do no more than close the popup.
  cancelButton_ = &addButton(def.cancel, {});
  cancelButton_->setPosition(area.xMax - kCancelInset - cancelButton_->width() / 2, buttonsY);
}

Group& ConfirmPopup::addButton(const TextRecord& entry, Callback action) {
  auto& button = add<Group>();
  const Text& text =
      fitText(button.add<Text>({.text = entry.text, .size = 60 + entry.custom1()}), {.width = kWidestButtonText});
  // Sized after the text has been fitted, so a text at the limit of 380 gets a plate 510 wide. It
  // is added after the text and therefore has to be sent behind it.
  auto& plate = button.add<RoundedRect>(text.width() + kButtonPadding, kButtonHeight, kButtonRadius);
  plate.setFillColor(kInk);
  plate.toBack();
  button.onTap([this, &plate, action = std::move(action)](const TapEvent&) {
    // Both buttons share answered_, so the first tap wins and a later one on either button is
    // swallowed.
    if (closing_ || std::exchange(answered_, true)) return true;
    plate.setFillColor(kPressedButton);
    // The pause leaves the pressed colour in view for a moment. The action runs before close(),
    // while the popup is still open.
    startTimer(this, kButtonPause, [this, action] {
      if (action) action();
      close();
    });
    return true;
  });
  return button;
}

SoundProblemsPopup::SoundProblemsPopup(Spawn spawn, const TextRecord& advice)
    : SettingsPopup(spawn, Color::grey(1, 0.85f), 100ms) {
  auto& panel = add<Group>();
  panel.setY(kSoundPanelY);
  addPanel(panel, "sound-problems-popup-blank.png");
  createLabel(panel, {.text = advice.text,
                      .position = {-kAdviceBox.x / 2, kAdviceTop},
                      .anchor = {0, 0},
                      .box = kAdviceBox,
                      .size = 42 + advice.custom1(),
                      .color = Color::grey(0.5f)});

  DisplayObject& closeZone = makeTouchArea(panel.add<Rect>(kCloseZoneSize));
  closeZone.setPosition(kCloseZonePlace);
  closeZone.onTap([this](const TapEvent&) {
    close();
    return true;
  });
}

// Joins up to three pieces, stored under the key with 1, 2 and 3 appended. The pieces "Delete ",
// "[name]" and "?" with the name "Ann" give "Delete Ann?". No spaces are inserted, so the pieces
// must bring their own.
std::string composeTitle(Language& language, const std::string& key, const std::string& name) {
  std::string title;
  for (const char piece : {'1', '2', '3'}) {
    const std::string text = language.getString(key + piece).text;
    // The first empty or "nil" piece ends the title, and later pieces are not looked up.
    if (text.empty() || text == "nil") break;
    title += text == "[name]" ? name : text;
  }
  return title;
}

}  // namespace wz
