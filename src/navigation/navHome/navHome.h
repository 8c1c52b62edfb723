#pragma once

#include "navigation/navScene.h"

namespace wz {

class BackGraphic;
class HomeDragon;
class SettingsPill;

// The first screen: the logo over the castle, and the ways to the characters, the settings and the parents' page.
class NavHome : public NavScene {
 public:
  NavHome(Spawn spawn, const SceneSetup& setup);

  // From the end of the entrance until one of the three controls has been used.
  bool isEnabled() const { return enabled_; }
  bool getAllowCreateMoreAppsIcon() const override { return enabled_; }
  bool getAllowMoreAppsIcon() const override { return enabled_; }

  bool backFunction(bool fromDevice) override;

  const DisplayObject& playButton() const { return *playButton_; }
  const DisplayObject& forParents() const { return *forParents_; }
  const DisplayObject& settingsButton() const;

 private:
  void createScenery();
  void createLogo();
  void createForParentsTab();
  void createPlayButton();
  void createSettingsPill();
  void makeButton(DisplayObject& button, float pressedScale, Callback action);

  void onDidShow() override;
  void onWillHide() override;
  void enableHome();
  void stopScenery();

  void onPlayTap();
  void onForParentsTap();
  void onParentLockResult(bool passed);

  DisplayObject* snowHill_ = nullptr;  // only in winter
  HomeDragon* dragon_ = nullptr;
  BackGraphic* backGraphic_ = nullptr;
  Group* logo_ = nullptr;
  Group* forParents_ = nullptr;
  DisplayObject* playButton_ = nullptr;
  SettingsPill* settingsButton_ = nullptr;
  bool shown_ = false;
  bool enabled_ = false;
};

}  // namespace wz
