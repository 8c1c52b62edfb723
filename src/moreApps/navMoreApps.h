#pragma once

#include <string>

#include "navigation/navScene.h"

namespace wz {

class AppRow;
class BannerCarousel;
class ScrollingPage;
class VideoOverlay;
struct RowLayout;

// The catalogue screen: a carousel of banners over a row for each app. Every way out of the game passes the parental
// lock.
class NavMoreApps : public NavScene {
 public:
  NavMoreApps(Spawn spawn, const SceneSetup& setup);

  bool backFunction(bool fromDevice) override;

 private:
  void onWillShow() override;
  void onDidShow() override;
  void onWillHide() override;
  void onRemove() override;

  void createPage();
  void createAppRows(const std::vector<std::string>& ids, float pageHeight);
  AppRow& createAppRow(const std::string& id, const RowLayout& layout);
  void createTitleBar();
  std::string text(std::string_view key) const;

  void openLink(const std::string& link);
  void watchVideo(const std::string& link);
  void afterLock(Callback action);
  void whenOnline(Callback action);
  void showNoInternetAlert();

  Ref<ScrollingPage> page_;
  Ref<BannerCarousel> carousel_;
  Ref<VideoOverlay> overlay_;
};

}  // namespace wz
