/*
 * Runs a screen's entry and exit, each in a "will" and a "did" phase. As a phase begins, the
 * active flag and the cover are dealt with before the navigation's part, if any, and the screen's
 * own step comes last. The cover is optional.
 */
#include "navigation/navScene.h"

#include <utility>

#include "foundation/common/debugLog.h"
#include "navigation/navigation.h"

namespace wz {

void NavScene::setSceneHider(DisplayObject& cover, TopHiderOptions options) {
  if (cover.parent() != this) mOut(*this, "WARNING: topHider is not inserted in screenGroup!");
  topHider_.emplace(cover, std::move(options));
}

void NavScene::show(ScenePhase phase) {
  if (phase == ScenePhase::will) {
    isSceneActive_ = true;
    // With a custom trigger the screen stays covered until it calls `showAll` itself.
    if (topHider_ && !topHider_->customShowTrigger()) topHider_->showAll();
    navigation().onWillEnterScene(*this);
    onWillShow();
  } else {
    navigation().onEnterScene(*this);
    onDidShow();
  }
}

void NavScene::hide(ScenePhase phase) {
  if (phase == ScenePhase::will) {
    isSceneActive_ = false;
    navigation().hideNavigationBar();
    if (topHider_) topHider_->hideAll();
    onWillHide();
  } else {
    onDidHide();
  }
}

}  // namespace wz
