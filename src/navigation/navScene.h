#pragma once

#include <optional>

#include "navigation/sceneNames.h"
#include "navigation/topHider.h"
#include "runtime/scene/scene.h"

namespace wz {

class Common;
class Levels;
class Navigation;
class UserProfiles;

// What every screen is made with. All that it refers to outlives the screen.
struct SceneSetup {
  Navigation& navigation;
  Common& common;
  const Levels& levels;
  UserProfiles& profiles;
  SceneId id;
  SceneParams params;
};

// The base of every screen, and its view. It calls the navigation's hooks at the right moments, so a screen only builds
// itself (in its constructor or in `onCreate`) and overrides the steps that it cares for.
class NavScene : public Scene {
 public:
  NavScene(Spawn spawn, const SceneSetup& setup) : Scene(spawn), setup_(setup) {}

  SceneId id() const { return setup_.id; }
  const SceneParams& params() const { return setup_.params; }
  // From its creation, or a show, until it begins to hide.
  bool isSceneActive() const { return isSceneActive_; }

  // Asked before the navigation's own back action; true when the screen has dealt with it.
  virtual bool backFunction(bool /*fromDevice*/) { return false; }
  // Ends a running text edit and keeps its result: the app is about to exit or to be suspended.
  virtual void removeInputText() {}

  // On a screen that the settings name for the catalogue's icon: whether it may be built, and shown and tapped.
  virtual bool getAllowCreateMoreAppsIcon() const { return true; }
  virtual bool getAllowMoreAppsIcon() const { return true; }

  Navigation& navigation() const { return setup_.navigation; }
  Common& common() const { return setup_.common; }
  const Levels& levels() const { return setup_.levels; }
  UserProfiles& profiles() const { return setup_.profiles; }

 protected:
  // Each runs right after the navigation has done its part of that step.
  virtual void onCreate() {}
  virtual void onWillShow() {}
  virtual void onDidShow() {}
  virtual void onWillHide() {}
  virtual void onDidHide() {}

  // Makes a child the screen's cover, which clears as the screen enters and closes as it leaves.
  void setSceneHider(DisplayObject& cover, TopHiderOptions options = {});
  // Only after `setSceneHider`.
  TopHider& topHider() { return *topHider_; }

  // A screen that rebuilds itself in place may call the last two itself.
  void create() final { onCreate(); }
  void show(ScenePhase phase) final;
  void hide(ScenePhase phase) final;

 private:
  SceneSetup setup_;
  std::optional<TopHider> topHider_;
  bool isSceneActive_ = true;
};

}  // namespace wz
