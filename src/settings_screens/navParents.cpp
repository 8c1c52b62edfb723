/*
 * Fills the area beneath a title bar with a web page for parents. Without a maker's host the
 * bundled page opens at once. Otherwise a notice fades in, and after a pause a connection test
 * decides between the online page and an error notice. The test and the transitions call back into
 * this object, so both are stopped when the screen hides.
 */
#include "settings_screens/navParents.h"

#include "foundation/common.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "runtime/display/shapes.h"
#include "runtime/media/webView.h"
#include "runtime/system/files.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kTitleBarHeight = 160;
constexpr float kNoticeWidth = 1300, kNoticeSize = 48, kNoticeRise = 20;
constexpr Color kNoticeColor = Color::grey(0.3f);
constexpr Ms kFadeInTime = 50ms;
constexpr Ms kWaitBeforeTest = 1350ms;
constexpr Ms kFadeOutTime = 300ms;

const char* storeCode(Store store) {
  switch (store) {
    case Store::amazon:
      return "amazon";
    case Store::google:
      return "gp";
    case Store::samsung:
      return "samsung";
    // Any store not listed above shares this code.
    default:
      return "ios";
  }
}

// The bundled page in the game's language, else in American English.
std::string bundledPage(const Common& common, const Files& files) {
  const std::string page = fmt::format("parents/{}.html", toString(common.language.getLanguage()));
  // The American English page is not checked for, so it has to be among the resources.
  return files.exists(page) ? page : fmt::format("parents/{}.html", toString(LanguageId::enUs));
}

std::string pageAddress(const Settings& settings) {
  // For the Amazon store the path ends in "xj-for-parents-amazon".
  return fmt::format("https://{}/xj-for-parents-{}", settings.hosts.maker,
                     storeCode(settings.getStoreAndPlatform().store));
}

}  // namespace

NavParents::NavParents(Spawn spawn, const SceneSetup& setup)
    : NavScene(spawn, setup), area_(runtime().screen().visible) {
  add<Rect>(area_.width(), kTitleBarHeight).setPosition(halfW, area_.yMin + kTitleBarHeight / 2);
  // Cut off only after the bar has been placed by the full area; the notices and the web view are
  // then laid out in what remains.
  area_.yMin += kTitleBarHeight;
  createContentArea();
}

void NavParents::createContentArea() {
  content_ = add<Group>();
  content_->setPosition(area_.centre());
  content_->setAlpha(0);
  addDummyTouchTap(content_->add<Rect>(area_.size()));
  errorText_ = addNotice("no internet");
  loadingText_ = addNotice("internet required");
}

Text& NavParents::addNotice(std::string_view key) {
  auto& notice = content_->add<Text>({.text = common().language.getString(key).text,
                                      .size = kNoticeSize,
                                      .width = kNoticeWidth,
                                      .align = TextAlign::center,
                                      .color = kNoticeColor});
  // Both notices stand in the same place, so no more than one may be visible at a time.
  notice.setY(-kNoticeRise);
  notice.setVisible(false);
  return fitText(notice, {.height = area_.height() / 2});
}

void NavParents::showContent() {
  if (common().settings.hosts.maker.empty()) {
    content_->setAlpha(1);
    return createWebView().showResource(bundledPage(common(), runtime().files()));
  }
  const auto test = [this] { common().probes.testOnThisPlatform([this](bool online) { onConnectionTested(online); }); };
  // The wait runs as a transition of content_, so hideContent() cancels it together with the fade.
  // The test starts 50 + 1350 = 1400 ms after the screen is created.
  gradualAlpha({.obj = content_, .v1 = 1, .dur = kFadeInTime, .func = [this, test] {
                  loadingText_->setVisible(true);
                  waitTrans({.obj = content_, .del = kWaitBeforeTest, .func = test});
                }});
}

void NavParents::onConnectionTested(bool online) {
  // The loading notice stays visible here, as the web view takes up the whole area around it.
  if (online) return createWebView().request(pageAddress(common().settings));
  errorText_->setVisible(true);
  loadingText_->setVisible(false);
}

WebView& NavParents::createWebView() {
  webView_ = add<WebView>(area_.size());
  webView_->setPosition(area_.centre());
  return *webView_;
}

void NavParents::hideContent() {
  common().probes.stopTestIsReachable();
  // Must come before the fade-out, which is itself a transition of content_ and would be cancelled
  // too.
  cancelAllTrans(content_);
  gradualAlpha({.obj = content_, .v1 = 0, .dur = kFadeOutTime});
  // There is no web view yet if the screen hides before the test has answered.
  if (webView_) webView_->remove();
}

// At the exit a screen goes without hiding.
void NavParents::onRemove() { common().probes.stopTestIsReachable(); }

}  // namespace wz
