// From the server, the stored copy or the built-in catalogue to the app that the icon features.

#include <utility>

#include "foundation/common.h"
#include "moreApps/moreApps.h"
#include "runtime/net/network.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr const char* kStoredCopy = "serverData.json";

}  // namespace

// The sources are tried in order: stored copy, server, built-in catalogue. When external links are
// barred or the setting is `no`, nothing is built and the callback is not called.
void MoreApps::loadMoreAppsIcon(Callback callback) {
  const Settings& settings = common_.settings;
  if (!settings.externalLinksAllowed || settings.showMoreApps == ShowMoreApps::no) return;
  if (!loadsFromServer()) return loadBuiltInIcon(callback);

  const auto stored = settings.getRemoteDataStoredLocally()
                          ? common_.runtime.files().read(kStoredCopy, Folder::documents)
                          : std::nullopt;
  // A stored copy wins even with a connection, so the catalogue is not requested again while the
  // flag is set and the file can be read.
  if (stored) {
    if (!readCatalogueText(*stored, Source::sandbox, callback)) fallBack(callback);
  } else if (common_.probes.testConnection()) {
    loadRemoteCatalogue(callback);
  } else {
    loadBuiltInIcon(callback);
  }
}

void MoreApps::loadRemoteCatalogue(const Callback& callback) {
  common_.runtime.log().debug("Fetching remote txt...");
  const std::string address = fmt::format("https://{}/more-apps/data/more_apps_info.txt", common_.settings.hosts.maker);
  common_.runtime.network().request(*this, {withTimeStamp(address)}, [this, callback](const HttpResponse& answer) {
    common_.runtime.log().debug("Remote txt fetched. Event status: {}", answer.status);
    if (!answer.ok() || !readCatalogueText(answer.body, Source::remote, callback)) return fallBack(callback);
    // Only text that parsed and gave a featured app with an icon name gets here, so a damaged
    // answer does not replace a good stored copy. Storing does not wait for the icon's picture,
    // which may still be on its way.
    storeCatalogue(answer.body);
  });
}

void MoreApps::storeCatalogue(std::string_view json) {
  if (!common_.runtime.files().write(kStoredCopy, indentedCatalogue(json))) return;
  // The flag follows the write, so a failed write does not announce a copy.
  common_.settings.setRemoteDataStoredLocally(true);
  common_.runtime.log().debug("Data from remote txt were stored locally in sandbox.");
}

// False asks for the fallback.
bool MoreApps::readCatalogueText(std::string_view json, Source source, const Callback& callback) {
  const Log& log = common_.runtime.log();
  const bool isRemote = source == Source::remote;
  std::optional<AppCatalogue> decoded = parseCatalogue(json, store());
  if (!decoded) {
    log.debug("{} could not be read.", isRemote ? "Remote txt" : "Local json file");
    return false;
  }
  log.debug("More Apps Data txt or json was read successfully from {}", isRemote ? "remote" : "sandbox");
  // This must come before the choice: hold rebuilds listed_, which chooseFeaturedApp checks and
  // picks from, and download takes its directory from held_.
  hold(std::move(*decoded));

  auto info = chooseFeaturedApp(held_, isRemote ? "on the server" : "on the sandbox data stored from server");
  if (!info) return false;
  // Equal file names stand for equal pictures: if both catalogues say "a2.png", "moreApps/a2.png"
  // is used and nothing is downloaded. The remote name is not empty here, so an app without a
  // built-in icon cannot match.
  if (info->graphic.fileName == builtIn_.app(info->appName).store.appIcon) {
    log.debug("Home icon version in hardcoded database matches remote icon version, so local version will be used");
    info->graphic = {builtIn_.graphicsDir + info->graphic.fileName, true};
    createMoreAppsIcon(*info, callback);
    return true;
  }
  // A catalogue from the server has just come over the connection. One from the stored copy says
  // nothing about it, so it is tested before a download starts.
  if (!isRemote && !common_.probes.testConnection()) return false;
  log.debug(
      "Home icon version in hardcoded database does not match remote icon version, so remote version will be "
      "downloaded.");
  // True means only that the download has begun. If it fails, the listener calls fallBack itself,
  // so the caller must not do it too.
  downloadHomeIcon(std::move(*info), source, callback);
  return true;
}

// Nothing unless the chosen app has an icon, whose bare name the answer holds.
std::optional<MoreApps::HomeIconInfo> MoreApps::chooseFeaturedApp(const AppCatalogue& from, std::string_view place) {
  // Cleared first, so that an empty catalogue, or one that does not list the running app, leaves
  // nothing featured. The previous choice is still handed to the picker.
  const std::optional<std::string> previous = std::exchange(featured_, std::nullopt);
  if (from.apps.empty() || !isListed(Settings::appLocalName)) {
    common_.runtime.log().debug("There is no app called {} {}", Settings::appLocalName, place);
    return std::nullopt;
  }
  featured_ = pickFeaturedApp(from, listed_, previous, common_.runtime.random());
  if (!featured_) return std::nullopt;
  const StoreEntry& entry = from.app(*featured_).store;
  if (entry.appIcon.empty() || from.graphicsDir.empty()) return std::nullopt;

  // A caption without text gives way to the general "more apps" text, while sizeOff still comes
  // from the app's own record. The link is filled only for the catalogue's global feature; when it
  // is empty, a tap opens the catalogue screen.
  const TextRecord caption = text(entry.appIconText);
  return HomeIconInfo{.appName = *featured_,
                      .graphic = {entry.appIcon},
                      .appIconText = caption.text.empty() ? text("more apps").text : caption.text,
                      .sizeOff = caption.number("sizeOff"),
                      .directLink = featured_ == from.globalFeature ? from.directLink : ""};
}

void MoreApps::downloadHomeIcon(HomeIconInfo info, Source source, const Callback& callback) {
  common_.runtime.log().debug("Fetching home icon from server...");
  const char* note = source == Source::sandbox ? " (From Server Using Sandbox Data)" : "";
  download(info.appName, info.graphic.fileName, "_icon.png",
           [this, info, note, callback](int status, const std::optional<GraphicInfo>& graphic) mutable {
             common_.runtime.log().debug("Home icon status: {}{}", status, note);
             if (!graphic) return fallBack(callback);
             common_.runtime.log().debug("Remote home icon fetched successfully{}", note);
             info.graphic = *graphic;
             createMoreAppsIcon(info, callback);
           });
}

void MoreApps::fallBack(const Callback& callback) {
  // Emptying held_ makes catalogue() answer with the built-in one and rebuilds listed_ from it,
  // which the choice that follows relies on.
  hold({});
  loadBuiltInIcon(callback);
}

void MoreApps::loadBuiltInIcon(const Callback& callback) {
  auto info = chooseFeaturedApp(builtIn_, "in the hardcoded database");
  if (!info) return;
  info->graphic = {builtIn_.graphicsDir + info->graphic.fileName, true};
  createMoreAppsIcon(*info, callback);
}

}  // namespace wz
