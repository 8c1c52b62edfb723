#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/time.h"
#include "runtime/scene/scene.h"

namespace wz {

enum class SceneEffect {
  fade,       // the old scene fades out, then the new one in
  crossFade,  // both at once
};

struct SceneChange {
  std::string name;
  std::function<Scene&(Group& parent)> make;  // adds the scene to `parent`, handing it its parameters
  SceneEffect effect = SceneEffect::fade;
  Ms time = 0ms;
};

// A change runs: create (new), hide "will" (old), show "will" (new), the effect, hide "did" (old), show "did" (new),
// destroy (old). The scenes lie at the back of the stage.
class Scenes {
 public:
  explicit Scenes(Group& stage) : layer_(stage.add<Group>()) {}

  // Starts at once, or waits its turn while another change runs.
  void gotoScene(SceneChange change);
  // Destroys every scene and forgets the waiting changes, for the exit.
  void removeAll();

  // During a change, the scene that is coming.
  Scene* current() const { return current_.get(); }
  // The scene that is going; null at rest.
  Scene* leaving() const { return leaving_.get(); }
  Scene* find(std::string_view name) const;
  // Empty when there is none.
  std::string_view currentName() const { return current_ ? std::string_view(current_->name()) : ""; }
  const std::string& previousName() const { return previousName_; }
  bool isChanging() const { return changing_; }

 private:
  void begin(const SceneChange& change);
  void playEffect(SceneEffect effect, Ms time);
  void finish();
  static void discard(const Ref<Scene>& scene);

  Group& layer_;
  Ref<Scene> current_;
  Ref<Scene> leaving_;
  std::string previousName_;
  std::deque<SceneChange> waiting_;
  bool changing_ = false;
};

}  // namespace wz
