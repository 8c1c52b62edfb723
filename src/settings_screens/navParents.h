#pragma once

#include "navigation/navScene.h"

namespace wz {

class Text;
class WebView;

// The page for parents: the maker's, once a connection test has succeeded, or the one in the resources, in the game's
// language, when the build names no maker's host.
class NavParents : public NavScene {
 public:
  NavParents(Spawn spawn, const SceneSetup& setup);

 private:
  void onCreate() override { showContent(); }
  void onWillHide() override { hideContent(); }
  void onRemove() override;

  void createContentArea();
  Text& addNotice(std::string_view key);
  void showContent();
  void onConnectionTested(bool online);
  WebView& createWebView();
  void hideContent();

  Bounds area_;
  Ref<Group> content_;
  Ref<Text> errorText_, loadingText_;
  Ref<WebView> webView_;
};

}  // namespace wz
