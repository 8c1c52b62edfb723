/*
 * Changes scenes one at a time: a change makes the new scene, runs the hooks, and lets a tween's
 * end complete it. Requests made meanwhile wait in a queue, and each finished change starts the
 * next.
 */
#include "runtime/scene/scenes.h"

#include "runtime/anim/tweens.h"
#include "runtime/runtime.h"

namespace wz {

void Scenes::gotoScene(SceneChange change) {
  if (changing_) {
    waiting_.push_back(std::move(change));
  } else {
    begin(change);
  }
}

void Scenes::removeAll() {
  waiting_.clear();
  discard(leaving_);
  discard(current_);
  changing_ = false;
}

Scene* Scenes::find(std::string_view name) const {
  // The current scene comes first, so it wins when both bear the same name.
  for (Scene* scene : {current(), leaving()}) {
    if (scene && scene->name() == name) return scene;
  }
  return nullptr;
}

// Any hook may end in `removeAll`, so each step here and below looks again whether its scene is there.
void Scenes::begin(const SceneChange& change) {
  // Set before any hook runs, so a gotoScene from within one is queued.
  changing_ = true;
  previousName_ = currentName();
  leaving_ = current_;
  current_ = change.make(layer_);
  current_->name_ = change.name;
  current_->create();
  if (leaving_) leaving_->hide(ScenePhase::will);
  if (current_) current_->show(ScenePhase::will);
  if (current_) playEffect(change.effect, change.time);
}

void Scenes::playEffect(SceneEffect effect, Ms time) {
  Tweens& tweens = layer_.runtime().tweens();
  // A fade of 1000 ms hides the old scene for 500, then shows the new one for 500. Otherwise both
  // run together for the full time.
  const Ms delay = leaving_ && effect == SceneEffect::fade ? time / 2 : 0ms;
  if (leaving_) tweens.to(*leaving_, {.alpha = 0, .time = time - delay});
  current_->setAlpha(0);
  tweens.to(*current_, {.alpha = 1, .time = time - delay, .delay = delay, .onComplete = [this] { finish(); }});
}

void Scenes::finish() {
  if (leaving_) leaving_->hide(ScenePhase::did);
  if (current_) current_->show(ScenePhase::did);
  discard(leaving_);
  changing_ = false;
  if (waiting_.empty()) return;
  // Taken out of the queue first, since hooks run by begin may change the queue.
  const SceneChange next = std::move(waiting_.front());
  waiting_.pop_front();
  begin(next);
}

void Scenes::discard(const Ref<Scene>& scene) {
  if (scene) scene->destroy();
  if (scene) scene->remove();
}

}  // namespace wz
