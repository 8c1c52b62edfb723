/*
 * Builds one row of the catalogue from an AppRow::Def. The constructor lays the parts out from
 * left to right and in a fixed order: the placeholder, whose position the texts need, then the
 * pill, whose size decides how wide the description may be. The icon picture comes later through
 * setIcon, which lays it over the placeholder. Positions are counted from the middle of the list,
 * so the left edge is at -768 and the right edge at 768. An app without a store link gets neither
 * a pill nor a tappable icon.
 */
#include "moreApps/screen/appRow.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/touchFeedback.h"
#include "foundation/common/transitions.h"
#include "moreApps/moreApps.h"
#include "moreApps/screen/palette.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

// The comparison is strict, so a width of exactly 1400 pixels already takes the large-screen rows.
constexpr int kLargeScreenPixels = 1400;
constexpr RowLayout kSmallScreenRows{1, 220, 320, 40, 32, 32, 40, 875, 905};
constexpr RowLayout kLargeScreenRows{0.8f, 176, 236, 30, 24, 25, 32, 950, 972};

constexpr float kHalfListWidth = 768;
constexpr float kListMargin = 30;
constexpr float kTextGap = 30;
constexpr float kWidestTitle = 890;
constexpr float kLineGap = 4;
constexpr float kTallestDescription = 4.2f;  // font sizes: three lines
constexpr Vec2 kWatchTouchSpare{70, 80};

constexpr Vec2 kBigPillSize{280, 117}, kSmallPillSize{200, 117};
constexpr float kWidestTextOnSmallPill = 124;
constexpr float kPillPadding = 48;
constexpr float kMostPillStretch = 28;

constexpr float kIconPressedScale = 1.15f;
constexpr Ms kIconFadeTime = 250ms;

// The callback is copied into the listener, so it outlives the Def it came from.
void callOnTap(DisplayObject& object, const Callback& action) {
  object.onTap([action](const TapEvent&) {
    action();
    return true;
  });
}

// Being our own app outranks the price: a free app of our own is pink, not blue.
Color pillColor(const AppRow::Def& def) {
  if (def.isOwn) return kOwnPink;
  return def.info.isFree ? kFreeBlue : kPaidGreen;
}

}  // namespace

const RowLayout& rowLayoutFor(int pixelWidth) {
  return pixelWidth < kLargeScreenPixels ? kSmallScreenRows : kLargeScreenRows;
}

// onStore_ stays empty without a store link, and that emptiness is what later switches off the
// pill and the icon's tap. It has to be set before the body runs, because addPill hands it to the
// listener.
AppRow::AppRow(Spawn spawn, const Def& def)
    : Group(spawn),
      isBundle_(def.info.isBundle),
      onStore_(def.info.appStoreLink.empty() ? nullptr : def.onStore),
      placeholder_(add<Image>(moreAppsImgDir + (def.onAndroid ? "empty_icon_gp.png" : "empty_icon_ios.png"),
                              def.layout.icon, def.layout.icon)) {
  // Puts the icon's left edge at the margin. On a small screen that is -768 + 30 + 160 = -578 for
  // the centre, and so -738 for the edge.
  placeholder_.setX(-kHalfListWidth + kListMargin + def.layout.icon / 2);
  placeholder_.setFillColor(isBundle_ ? Color{} : kPlaceholderGrey);
  const bool hasBigPill = onStore_ && addPill(def);
  addTexts(def, hasBigPill ? def.layout.widthBesideBigPill : def.layout.widthBesideSmallPill);
}

void AppRow::setIcon(const PicturePtr& picture) {
  if (!picture) return;
  auto& icon = add<Image>(picture);
  icon.setSize(placeholder_.size());
  icon.setPosition(placeholder_.position());
  icon.setAlpha(0);
  // The placeholder stays visible under the picture until the fade has ended, so the background
  // does not show through a half-transparent icon.
  gradualAlpha({.obj = icon, .v1 = 1, .dur = kIconFadeTime, .func = [this] { placeholder_.setVisible(false); }});
  if (!onStore_) return;
  addTouchFeedback(icon, {.sc = kIconPressedScale, .disableTouchesBelow = true});
  callOnTap(icon, onStore_);
}

// Answers whether it took the big pill.
bool AppRow::addPill(const Def& def) {
  // The label is made first because its measured width chooses the plate. A small pill keeps its
  // fixed size, while a big one may grow by up to 28 units before its text has to shrink.
  auto& pill = add<Group>();
  auto& label = pill.add<Text>(
      {.text = def.info.buttonText, .font = kSystemFontBold, .size = def.layout.pillSize + def.info.sizeOff});
  const bool isBig = label.width() > kWidestTextOnSmallPill;
  Vec2 size = (isBig ? kBigPillSize : kSmallPillSize) * def.layout.scale;
  if (isBig) {
    // On a small screen a label 250 wide needs 250 + 48 - 280 = 18 more, which makes a pill of
    // 298. A label of 300 would need 68, gets 28, and is then fitted into 308 - 48 + 1 = 261.
    size.x += std::clamp(label.width() + kPillPadding - size.x, 0.f, kMostPillStretch);
    fitText(label, {.width = size.x - kPillPadding + 1});
  }
  auto& plate = pill.add<Image>(moreAppsImgDir + (isBig ? "pill-big.png" : "pill-small.png"), size);
  plate.setFillColor(pillColor(def));
  // The plate was added after the label and would cover it.
  plate.toBack();

  pill.setX(kHalfListWidth - kListMargin - size.x / 2);
  addTouchFeedback(pill, {.disableTouchesBelow = true});
  callOnTap(pill, onStore_);
  return isBig;
}

// The lines stand one under another, and together are centred on the icon.
void AppRow::addTexts(const Def& def, float descriptionWidth) {
  // Texts are anchored at their top left corner, and bottom holds the lower edge of what has been
  // placed so far, measured from the column's top.
  const RowLayout& layout = def.layout;
  auto& column = add<Group>();
  auto& title =
      column.add<Text>({.text = def.info.title, .font = kSystemFontBold, .size = layout.titleSize, .color = kInk});
  fitText(title, {.width = kWidestTitle, .height = 2 * layout.titleSize}).setAnchor(0, 0);
  float bottom = title.height();

  if (!def.info.description.empty()) {
    auto& description = column.add<Text>(
        {.text = def.info.description, .size = layout.descriptionSize, .width = descriptionWidth, .color = kInk});
    fitText(description, {.height = kTallestDescription * layout.descriptionSize}).setAnchor(0, 0);
    description.setY(bottom + kLineGap);
    bottom = description.y() + description.height();
  }
  if (!def.isOwn && !def.info.videoLink.empty()) {
    const float labelHeight = addWatchLabel(column, def, bottom + kLineGap);
    // Without a description the watch label is left out of the sum, so the title alone is centred
    // on the icon and the label hangs below it. With a title of 46, a description of 110 and a
    // label of 30, bottom becomes 46 + 4 + 110 + 4 + 30 = 194 and the column starts at -97.
    if (!def.info.description.empty()) bottom += kLineGap + labelHeight;
  }
  column.setPosition(placeholder_.x() + layout.icon / 2 + kTextGap, -bottom / 2);
}

// Answers its height.
float AppRow::addWatchLabel(Group& column, const Def& def, float top) {
  auto& label = column.add<Text>(
      {.text = def.watchLabel, .font = kSystemFontBold, .size = def.layout.watchSize, .color = kOwnPink});
  // The fit runs before the arguments are evaluated, so the position uses the fitted size. Half
  // the width and height put the label's left edge on the column's edge and its top at `top`.
  fitText(label, {.width = kWidestTitle}).setPosition(label.width() / 2, top + label.height() / 2);
  // The touch area reaches 35 units past the label on the left and right, and 40 above and below.
  DisplayObject& area = makeTouchArea(column.add<Rect>(label.size() + kWatchTouchSpare));
  area.setPosition(label.position());
  callOnTap(area, def.onWatch);
  return label.height();
}

}  // namespace wz
