#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "moreApps/appList.h"
#include "moreApps/graphicInfo.h"
#include "runtime/core/handle.h"

namespace wz {

class Common;
class MoreAppsIcon;
class NavScene;
class Navigation;
struct TextRecord;

// One row of the catalogue screen. What the catalogue does not give is empty.
struct AppDisplayInfo {
  std::string title;
  std::string description;
  bool isBundle = false;
  bool isFree = false;
  std::string buttonText;
  float sizeOff = 0;  // added to the button's font size
  std::string appStoreLink;
  std::string videoLink;
};

struct BannerEntry {
  std::string link;
  std::string id;
};

struct GraphicRequest {
  Ref<NavScene> screen;  // nothing is delivered once it has begun to leave
  std::string id;
  std::function<void(const GraphicInfo&)> listener;  // called at once, after a download, or never
};

// The catalogue of the maker's apps: the server's when it can be had, else the built-in one. No failure is ever shown
// to the player. It also owns the icon that features one of the apps, which belongs to no scene.
class MoreApps : public Owner {
 public:
  // The icon's alpha while a parental lock is open.
  static constexpr float kAlphaUnderLock = 0.4f;

  MoreApps(Navigation& navigation, Common& common);
  // At the exit: removes the icon and drops what is on its way.
  void destroy();

  // ---- The icon (featuredApp.cpp, homeIcon.cpp)

  // Chooses an app and builds its icon, if the screen then allows it. `callback` follows the build or the refusal, and
  // is not called when no app can be featured.
  void loadMoreAppsIcon(Callback callback = {});
  void showMoreAppsIcon();
  void hideMoreAppsIcon();
  void alphaMoreAppsIcon(float alpha);
  // Null until one has been built.
  const MoreAppsIcon* icon() const { return icon_.get(); }

  // ---- For the catalogue screen

  // Falls back to the built-in catalogue when the connection has gone.
  AppIds getAppNames();
  AppDisplayInfo getAppData(const std::string& id) const;
  // The featured app first; empty when none is featured.
  std::vector<BannerEntry> getBannersData() const;
  void getAppIcon(const GraphicRequest& request);
  void getBannerGraphic(const GraphicRequest& request);

 private:
  enum class Source { remote, sandbox };

  struct HomeIconInfo {
    std::string appName;
    GraphicInfo graphic;
    std::string appIconText;
    float sizeOff = 0;
    std::string directLink;
  };

  Store store() const;
  bool loadsFromServer() const;
  const AppCatalogue& catalogue() const { return held_.apps.empty() ? builtIn_ : held_; }
  bool isListed(std::string_view id) const;
  void hold(AppCatalogue catalogue);
  TextRecord text(std::string_view key) const;
  std::string withTimeStamp(const std::string& address) const;
  void download(const std::string& id, const std::string& remoteName, std::string_view suffix,
                std::function<void(int status, std::optional<GraphicInfo>)> listener);
  void getGraphic(const GraphicRequest& request, const std::string& localName, const std::string& remoteName,
                  std::string_view suffix);

  void loadRemoteCatalogue(const Callback& callback);
  void storeCatalogue(std::string_view json);
  bool readCatalogueText(std::string_view json, Source source, const Callback& callback);
  std::optional<HomeIconInfo> chooseFeaturedApp(const AppCatalogue& catalogue, std::string_view place);
  void downloadHomeIcon(HomeIconInfo info, Source source, const Callback& callback);
  void fallBack(const Callback& callback);
  void loadBuiltInIcon(const Callback& callback);

  NavScene* getIconScene() const;
  void createMoreAppsIcon(const HomeIconInfo& info, const Callback& callback);
  bool buildIcon(const HomeIconInfo& info);
  bool iconIsAllowed() const;
  void onMoreAppsIconTap(const std::string& directLink);
  void doAction(const std::string& directLink);

  Navigation& navigation_;
  Common& common_;
  AppCatalogue builtIn_;
  AppCatalogue held_;  // the server's; empty after every fallback
  AppIds listed_;
  std::optional<std::string> featured_;
  Ref<MoreAppsIcon> icon_;
};

}  // namespace wz
