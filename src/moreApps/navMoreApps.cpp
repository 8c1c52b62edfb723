/*
 * Builds the catalogue screen: a scrolling page with a banner carousel and one row for each app,
 * under a fixed title bar. The app list is fetched first, since that settles which catalogue the
 * rows, banners and pictures come from. Pictures arrive through listeners, at once or later, and
 * are put into parts that already exist. Store links pass the parental lock and then a connection
 * test, while videos need only the test. Leaving the screen stops a test that is still running, so
 * that its action does not follow the player out.
 */
#include "moreApps/navMoreApps.h"

#include <algorithm>
#include <utility>

#include "foundation/common.h"
#include "foundation/common/drag.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/scrollingPage.h"
#include "moreApps/moreApps.h"
#include "moreApps/screen/appRow.h"
#include "moreApps/screen/bannerCarousel.h"
#include "moreApps/screen/palette.h"
#include "moreApps/screen/videoOverlay.h"
#include "navigation/navigation.h"
#include "runtime/display/shapes.h"
#include "runtime/media/alert.h"
#include "runtime/net/address.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kTitleBarHeight = 110;
constexpr float kTitleSize = 65;
constexpr float kBarTouchOverhang = 15;
constexpr Vec2 kBackButtonArea{300, kTitleBarHeight + 80};
constexpr float kGapAboveRows = 40;
constexpr float kGapAboveBundles = 120;
constexpr float kBandAboveBundles = 72;
constexpr float kPageSpareHeight = 140;
// The page scrolls 25 less than the height of its content, so the last strip stays out of reach.
constexpr float kHiddenPageEnd = 25;
constexpr float kPageSpareWidth = 400;

// The ending may stand anywhere in the link, so "a.mp4?x=1" counts as a video. Capitals do not
// match.
bool isVideoFile(std::string_view link) {
  return link.find(".mp4") != std::string_view::npos || link.find(".m4v") != std::string_view::npos;
}

std::string asReviewLink(std::string link) {
  // "app?mt=8" becomes "app?action=write-review&mt=8". A link without a query is left as it is.
  const std::size_t query = link.find('?');
  return query == std::string::npos ? link : link.insert(query + 1, "action=write-review&");
}

// A strip across the page, behind all that is there.
void addBand(Group& page, float top, float bottom, const Color& color) {
  auto& band = page.add<Rect>(page.runtime().screen().visible.width() + kPageSpareWidth, bottom - top);
  band.setPosition(halfW, (top + bottom) / 2);
  band.setFillColor(color);
  // Each new band goes behind the earlier ones, so the band for the whole page must be added last.
  band.toBack();
}

}  // namespace

NavMoreApps::NavMoreApps(Spawn spawn, const SceneSetup& setup) : NavScene(spawn, setup) {
  // A short list does not reach the bottom of the screen.
  add<Rect>(common().screen.screenW, common().screen.screenH).setPosition(halfW, halfH);
  // The page comes before the title bar, so that the bar is drawn over the rows that scroll
  // beneath it.
  createPage();
  createTitleBar();
}

void NavMoreApps::createPage() {
  MoreApps& catalogue = navigation().moreApps();
  AppIds ids = catalogue.getAppNames();
  // The two passes put the running app first, then single apps, then bundles, and keep the
  // catalogue's order within each group. Bundle B, X, own, Y becomes own, B, X, Y and then own, X,
  // Y, B.
  std::stable_partition(ids.begin(), ids.end(), [](const std::string& id) { return id == Settings::appLocalName; });
  const auto firstBundle = std::stable_partition(
      ids.begin(), ids.end(), [&](const std::string& id) { return !catalogue.getAppData(id).isBundle; });

  const float rowsHeight = static_cast<float>(ids.size()) * rowLayoutFor(common().screen.pixelWidth).pitch +
                           (firstBundle == ids.end() ? 0 : kGapAboveBundles);
  const float height = BannerCarousel::kHeight + rowsHeight + kPageSpareHeight;
  page_ = add<ScrollingPage>({.height = height - kHiddenPageEnd, .topInset = kTitleBarHeight});
  const std::vector<BannerEntry> banners = catalogue.getBannersData();
  carousel_ = page_->add<BannerCarousel>(banners, [this](const std::string& link) { openLink(link); });
  // Carousel pages count from 1 in the order of `banners`. Each listener copies its own number,
  // because it may be called after the loop has ended.
  for (int page = 1; const BannerEntry& banner : banners) {
    catalogue.getBannerGraphic({*this, banner.id, [this, page = page++](const GraphicInfo& graphic) {
                                  carousel_->setBanner(page, pictureOf(runtime(), graphic));
                                }});
  }
  createAppRows(ids, height);
  addBand(*page_, 0, height, {});
}

void NavMoreApps::createAppRows(const AppIds& ids, float pageHeight) {
  const RowLayout& layout = rowLayoutFor(common().screen.pixelWidth);
  float y = BannerCarousel::kHeight + kGapAboveRows + layout.icon / 2;
  std::optional<float> bandTop;
  for (const std::string& id : ids) {
    AppRow& row = createAppRow(id, layout);
    // This relies on bundles being last: the gap is added once, before the first of them, and the
    // band runs from there to the end. The band starts 72 above the first bundle's icon, which is
    // 48 below where that icon's top would have been without the gap.
    if (row.isBundle() && !bandTop) {
      y += kGapAboveBundles;
      bandTop = y - layout.icon / 2 - kBandAboveBundles;
    }
    row.setPosition(halfW, y);
    y += layout.pitch;
  }
  // On a short page the band still reaches the height of the screen.
  if (bandTop) addBand(*page_, *bandTop, std::max(pageHeight, common().screen.screenH), kPlaceholderGrey);
}

AppRow& NavMoreApps::createAppRow(const std::string& id, const RowLayout& layout) {
  MoreApps& catalogue = navigation().moreApps();
  const auto [store, platform] = common().settings.getStoreAndPlatform();
  const bool isOwn = id == Settings::appLocalName;
  const AppDisplayInfo info = catalogue.getAppData(id);
  // Only the running app's own row on Apple's store asks for a review; the others open the plain
  // store link.
  const std::string link = isOwn && store == Store::apple ? asReviewLink(info.appStoreLink) : info.appStoreLink;
  auto& row = page_->add<AppRow>({.info = info,
                                  .layout = layout,
                                  .isOwn = isOwn,
                                  .onAndroid = platform == Platform::android,
                                  .watchLabel = text("watch video"),
                                  .onStore = [this, link] { openLink(link); },
                                  .onWatch = [this, video = info.videoLink] { watchVideo(video); }});
  // The row is captured by reference. The request carries this screen, and nothing is delivered
  // once it is no longer active.
  catalogue.getAppIcon(
      {*this, id, [this, &row](const GraphicInfo& graphic) { row.setIcon(pictureOf(runtime(), graphic)); }});
  return row;
}

void NavMoreApps::createTitleBar() {
  const ScreenMetrics& screen = common().screen;
  auto& bar = add<Group>();
  bar.setPosition(halfW, screen.topEdge + kTitleBarHeight / 2);
  bar.add<Rect>(screen.screenW, kTitleBarHeight);
  auto& title =
      bar.add<Text>({.text = text("more apps caps"), .font = kSystemFontBold, .size = kTitleSize, .color = kInk});
  // The width of the back button's area is kept free on both sides, so the title stays centred: a
  // screen 1024 wide leaves 424.
  fitText(title, {.width = screen.screenW - 2 * kBackButtonArea.x});

  // Moving the area down by half the overhang puts all 15 of it below the bar: from -55 to 70
  // around the bar's centre.
  makeTouchArea(bar.add<Rect>(screen.screenW, kTitleBarHeight + kBarTouchOverhang)).setY(kBarTouchOverhang / 2);
  makeTouchArea(bar.add<Rect>(kBackButtonArea))
      .setPosition((kBackButtonArea - Vec2{screen.screenW, kTitleBarHeight}) / 2);
  addDummyTouchTap(bar);
}

std::string NavMoreApps::text(std::string_view key) const {
  return common().language.getString(key, TextGroup::moreApps).text;
}

void NavMoreApps::onWillShow() { carousel_->slideIn(); }

// The page takes touches only between the end of the arrival and the start of the departure.
void NavMoreApps::onDidShow() { page_->setTouchEnabled(true); }

void NavMoreApps::onWillHide() {
  common().probes.stopTestIsReachable();
  forceStopTouch(page_, {.callTouchEnd = true});
  page_->setTouchEnabled(false);
  common().language.unloadStringsOfGroup(TextGroup::moreApps);
  if (overlay_) overlay_->destroyVideo();
}

// At the exit a screen goes without hiding.
void NavMoreApps::onRemove() { common().probes.stopTestIsReachable(); }

// An open lock takes the device's back press first, then the video overlay. False means that
// nothing here used it.
bool NavMoreApps::backFunction(bool fromDevice) {
  if (!fromDevice) return false;
  if (navigation().parentLock.isOpen()) {
    navigation().parentLock.onExitTouched();
    return true;
  }
  return overlay_ && overlay_->close();
}

void NavMoreApps::openLink(const std::string& link) {
  afterLock([this, link] { whenOnline([this, link] { openURL(runtime(), link); }); });
}

void NavMoreApps::watchVideo(const std::string& link) {
  // Other links leave the app and so go through the lock; a video file plays in an overlay on this
  // screen.
  if (!isVideoFile(link)) return afterLock([this, link] { openURL(runtime(), link); });
  whenOnline([this, link] {
    // Removes the previous overlay, so there is one at most.
    if (overlay_) overlay_->remove();
    overlay_ = add<VideoOverlay>(link, [this] { showNoInternetAlert(); });
  });
}

void NavMoreApps::afterLock(Callback action) {
  common().probes.stopTestIsReachable();  // or a video asked for just before would open over the lock
  // Without the gate the action runs at once, inside this call. With it, the answer comes later,
  // so the screen is checked again before acting.
  if (!common().settings.parentsGate) return action();
  navigation().parentLock.show({.groupToInsert = *this, .returnFunc = [this, action = std::move(action)](bool passed) {
                                  if (passed && isSceneActive()) action();
                                }});
}

void NavMoreApps::whenOnline(Callback action) {
  common().probes.testOnThisPlatform(
      [this, action = std::move(action)](bool online) { online ? action() : showNoInternetAlert(); });
}

void NavMoreApps::showNoInternetAlert() {
  const LanguageId language = common().language.getLanguage();
  const bool isEnglish = language == LanguageId::enUs || language == LanguageId::enUk;
  // The title is a fixed English word, so other languages get none; the message is translated. The
  // alert belongs to the stage and its listener holds the navigation instead of this screen, so it
  // may outlast the screen.
  runtime().stage().add<Alert>({.title = isEnglish ? "Warning" : "",
                                .message = text("no internet b"),
                                .button = "Ok",
                                .onClose = [&navigation = navigation()] { navigation.hideNavigationBar(); }});
}

}  // namespace wz
