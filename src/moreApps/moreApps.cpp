/*
 * Holds two catalogues, the built-in one and the server's, and answers the catalogue screen from
 * whichever is in force. The server's counts as long as it has apps; emptying it through hold is
 * how every fallback returns to the built-in one. listed_ is the ordered list of the catalogue in
 * force and is rebuilt with it, so ids from getAppNames are the ones that the other queries
 * accept. Pictures come from the resources when both catalogues name the same file, and otherwise
 * are downloaded into the temporary folder.
 */
#include "moreApps/moreApps.h"

#include <algorithm>
#include <utility>

#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "moreApps/moreAppsIcon.h"
#include "navigation/navScene.h"
#include "runtime/net/network.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr const char* kBuiltInFile = "moreApps/appsData.json";
constexpr const char* kBuiltInGraphicsDir = "moreApps/";
// 4 << 20 is 4,194,304 bytes, the limit for each picture downloaded.
constexpr std::size_t kLargestPictureBytes = 4 << 20;

// An id comes from the server, and becomes a file's name.
bool isSafeId(std::string_view id) {
  // Dots and slashes are left out, so "a/b" and ".." are refused and the suffix alone decides the
  // file's extension.
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  return !id.empty() && id.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::string textIn(const std::vector<LocalText>& texts, LanguageId language) {
  const auto found = std::ranges::find(texts, toString(language), &LocalText::lang);
  return found == texts.end() ? "" : found->text;
}

std::string firstOf(const std::vector<LocalText>& texts) { return texts.empty() ? "" : texts.front().text; }

// The running app gets "review" whether it is bought or free, but without an acquire type it gets
// the empty key like the others.
std::string_view buttonKey(std::optional<AcquireType> type, bool isOwn) {
  if (type && isOwn) return "review";
  if (type == AcquireType::buy) return "more";
  return type == AcquireType::get ? "try for free short" : "";
}

}  // namespace

MoreApps::MoreApps(Navigation& navigation, Common& common) : navigation_(navigation), common_(common) {
  // A missing or unreadable file gives an empty catalogue instead of a failure. The directory is
  // set afterwards because this assignment replaces the whole catalogue.
  builtIn_ = parseCatalogue(common_.runtime.files().read(kBuiltInFile).value_or(""), store()).value_or(AppCatalogue{});
  builtIn_.graphicsDir = kBuiltInGraphicsDir;
  listed_ = makeOrderedAppList(builtIn_, store());
  if (common_.settings.getTestMode()) {
    common_.runtime.log().print("WARNING: In Test Mode. We are reading from {}",
                                common_.settings.loadMoreAppsFromServer ? "more_apps_info.txt" : "the local database");
  }
}

void MoreApps::destroy() {
  expire();
  if (icon_) icon_->remove();
}

Store MoreApps::store() const { return common_.settings.getStoreAndPlatform().store; }

// The server's address is built from the maker's host, so without one the built-in catalogue is
// used.
bool MoreApps::loadsFromServer() const {
  return common_.settings.loadMoreAppsFromServer && !common_.settings.hosts.maker.empty();
}

bool MoreApps::isListed(std::string_view id) const { return existsInTable(listed_, id); }

// held_ changes only here, which keeps listed_ in step with it. The assignment comes first because
// catalogue() looks at held_ to decide which one to list.
void MoreApps::hold(AppCatalogue remote) {
  held_ = std::move(remote);
  listed_ = makeOrderedAppList(catalogue(), store());
}

TextRecord MoreApps::text(std::string_view key) const { return common_.language.getString(key, TextGroup::moreApps); }

// Keeps any cache on the way from answering.
std::string MoreApps::withTimeStamp(const std::string& address) const {
  // The question mark is added here, so the address must come without a query of its own.
  return fmt::format("{}?timeStamp={}", address, common_.runtime.timeInSeconds());
}

void MoreApps::download(const std::string& id, const std::string& remoteName, std::string_view suffix,
                        std::function<void(int, std::optional<GraphicInfo>)> listener) {
  // Without an address the download fails as any other would: later, and with nothing written.
  const std::string address = isSafeId(id) ? withTimeStamp(held_.graphicsDir + remoteName) : "";
  // The file is named after the app and not after the remote file: id "fox" with "_icon.png" gives
  // "fox_icon.png". A later download for the same app therefore writes to the same name.
  const GraphicInfo graphic{.fileName = id + std::string(suffix)};
  common_.runtime.network().download(*this, {.address = address, .maxBytes = kLargestPictureBytes}, graphic.fileName,
                                     [graphic, listener](const DownloadResponse& answer) {
                                       listener(answer.status, answer.saved ? std::optional(graphic) : std::nullopt);
                                     });
}

AppIds MoreApps::getAppNames() {
  // Without a connection the server's pictures could not be fetched, so its catalogue is dropped.
  // Call this before the other queries, since it can change what they answer. The connection is
  // tested only when a server's catalogue is held.
  if (!loadsFromServer() || held_.apps.empty() || !common_.probes.testConnection()) hold({});
  return listed_;
}

AppDisplayInfo MoreApps::getAppData(const std::string& id) const {
  if (!isListed(id)) return {};
  const AppRecord& app = catalogue().app(id);
  const bool isOwn = id == Settings::appLocalName;
  const TextRecord button = text(buttonKey(app.store.acquireType, isOwn));
  AppDisplayInfo info{.isBundle = app.isBundle,
                      .isFree = app.store.acquireType == AcquireType::get,
                      .buttonText = button.text,
                      .sizeOff = button.number("sizeOff"),
                      .appStoreLink = app.store.appStoreLink,
                      .videoLink = app.store.videoLink};
  // The built-in catalogue's first title and description are keys into the game's texts, while the
  // server's hold the words themselves, one entry for each language. A missing server title falls
  // back to American English; a missing description stays empty.
  if (held_.apps.empty()) {
    info.title = text(firstOf(app.titles)).text;
    info.description = text(firstOf(app.descriptions)).text;
  } else {
    const LanguageId language = common_.language.getLanguage();
    info.title = textIn(app.titles, language);
    if (info.title.empty()) info.title = textIn(app.titles, LanguageId::enUs);
    info.description = textIn(app.descriptions, language);
  }
  if (isOwn) info.description = text("write a review").text;
  return info;
}

std::vector<BannerEntry> MoreApps::getBannersData() const {
  std::vector<BannerEntry> banners;
  if (!featured_) return banners;
  for (const std::string& id : listed_) {
    const AppRecord& app = catalogue().app(id);
    if (id == Settings::appLocalName || app.bannerGraphic.empty()) continue;
    const std::string& link = app.bannerGraphicLink.empty() ? app.store.appStoreLink : app.bannerGraphicLink;
    // The featured app goes to the front and the others keep their order: A, B, C with C featured
    // gives C, A, B.
    banners.insert(id == featured_ ? banners.begin() : banners.end(), {link, id});
  }
  return banners;
}

void MoreApps::getAppIcon(const GraphicRequest& request) {
  getGraphic(request, builtIn_.app(request.id).store.appIcon, catalogue().app(request.id).store.appIcon, "_icon.png");
}

void MoreApps::getBannerGraphic(const GraphicRequest& request) {
  const std::string& localName = builtIn_.app(request.id).bannerGraphic;
  // This comparison only decides the log line; getGraphic compares the names again and acts on it.
  if (!localName.empty() && localName == held_.app(request.id).bannerGraphic) {
    common_.runtime.log().debug("Local banner {} matches remote and is used instead", request.id);
  }
  getGraphic(request, localName, catalogue().app(request.id).bannerGraphic, "_banner.jpg");
}

// A name that the built-in catalogue has too means that the picture in the resources is current.
void MoreApps::getGraphic(const GraphicRequest& request, const std::string& localName, const std::string& remoteName,
                          std::string_view suffix) {
  // These requests end without a word to the listener.
  if (!isListed(request.id) || remoteName.empty() || catalogue().graphicsDir.empty()) return;
  std::optional<GraphicInfo> local;
  if (!localName.empty()) local = {builtIn_.graphicsDir + localName, true};
  const auto deliver = [request](const std::optional<GraphicInfo>& graphic) {
    // Checked at delivery and not at the request, because the screen may have left during the
    // download.
    if (graphic && request.screen && request.screen->isSceneActive()) request.listener(*graphic);
  };
  if (remoteName == localName) return deliver(local);
  // When the download fails, the built-in picture is delivered although its name differs. Without
  // one, the listener is not called.
  download(request.id, remoteName, suffix,
           [deliver, local](int, const std::optional<GraphicInfo>& fetched) { deliver(fetched ? fetched : local); });
}

}  // namespace wz
