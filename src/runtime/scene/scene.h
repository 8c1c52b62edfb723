#pragma once

#include <string>

#include "runtime/display/group.h"

namespace wz {

// "will" comes before the effect of a scene change, "did" after it.
enum class ScenePhase { will, did };

// One screen of the game, and the group that holds it. It is made when it is asked for and removed once it is hidden.
class Scene : public Group {
 public:
  explicit Scene(Spawn spawn) : Group(spawn) {}

  const std::string& name() const { return name_; }

 protected:
  virtual void create() {}
  virtual void show(ScenePhase) {}
  virtual void hide(ScenePhase) {}
  // The scene's children are still there; they are removed right after.
  virtual void destroy() {}

 private:
  friend class Scenes;

  std::string name_;
};

}  // namespace wz
