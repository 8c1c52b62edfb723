// When the featured app's icon is built and shown, and what a tap on it does.

#include "foundation/common.h"
#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "moreApps/moreApps.h"
#include "moreApps/moreAppsIcon.h"
#include "navigation/navigation.h"
#include "runtime/net/address.h"

namespace wz {

// Null also when the current scene is not among those that the settings name for the icon.
NavScene* MoreApps::getIconScene() const {
  NavScene* scene = navigation_.currentScene();
  return scene && existsInTable(common_.settings.moreAppsIconScenes, scene->name()) ? scene : nullptr;
}

bool MoreApps::iconIsAllowed() const {
  const NavScene* scene = getIconScene();
  return scene && scene->getAllowMoreAppsIcon();
}

// With `noIcon` no icon is built, yet the texts are released and the callback still runs. The
// caption was copied into `info` before, so unloading the group does not affect it.
void MoreApps::createMoreAppsIcon(const HomeIconInfo& info, const Callback& callback) {
  if (common_.settings.showMoreApps != ShowMoreApps::noIcon) {
    buildIcon(info) ? showMoreAppsIcon() : hideMoreAppsIcon();
  }
  common_.language.unloadStringsOfGroup(TextGroup::moreApps);
  if (callback) callback();
}

bool MoreApps::buildIcon(const HomeIconInfo& info) {
  const NavScene* scene = getIconScene();
  if (!scene || !scene->getAllowCreateMoreAppsIcon()) return false;
  const PicturePtr picture = pictureOf(common_.runtime, info.graphic);
  if (info.graphic.isLocal) {
    common_.runtime.log().debug("{}", picture ? "Icon fetched locally" : "Home icon not found in the local folder");
  }
  if (!picture) return false;

  // The old icon goes only once the new picture is there. After a failed build it stays on the
  // stage, and createMoreAppsIcon hides it.
  if (icon_) icon_->remove();
  icon_ = common_.runtime.stage().add<MoreAppsIcon>(
      {.picture = picture,
       .caption = info.appIconText,
       .sizeOff = info.sizeOff,
       .mayBeTapped = [this] { return iconIsAllowed() && !navigation_.parentLock.isOpen(); },
       .onTapped = [this, link = info.directLink] { onMoreAppsIconTap(link); }});
  return true;
}

void MoreApps::showMoreAppsIcon() {
  if (icon_ && iconIsAllowed()) icon_->doShow(navigation_.parentLock.isOpen() ? kAlphaUnderLock : 1);
}

void MoreApps::hideMoreAppsIcon() {
  if (icon_) icon_->hide();
}

void MoreApps::alphaMoreAppsIcon(float alpha) {
  if (icon_) icon_->fadeTo(alpha);
}

void MoreApps::onMoreAppsIconTap(const std::string& directLink) {
  // Whether the lock was passed or not, the icon gets its full alpha back; only a pass leads on.
  const auto answer = [this, directLink](bool passed) {
    if (passed) doAction(directLink);
    alphaMoreAppsIcon(1);
  };
  // An empty link stays inside the app, so it needs no lock.
  if (directLink.empty() || !common_.settings.parentsGate) return answer(true);
  // The scene is not null here: the icon lets a tap through only after iconIsAllowed has found
  // one.
  navigation_.parentLock.show({.groupToInsert = *getIconScene(), .returnFunc = answer});
  alphaMoreAppsIcon(kAlphaUnderLock);
}

void MoreApps::doAction(const std::string& directLink) {
  forceStopTouch(icon_);
  directLink.empty() ? navigation_.loadMoreAppsScene() : openURL(common_.runtime, directLink);
}

}  // namespace wz
