#pragma once

#include "playtest/session.h"

namespace wz {

// False when that screen is not at rest on the stage within the time.
inline bool reaches(Session& session, SceneId id, Ms limit = 8000ms) {
  return session.hand().waitUntil(
      [&] {
        const NavScene* scene = session.app().navigation().currentScene();
        return scene && scene->id() == id && !session.runtime().scenes().isChanging();
      },
      limit);
}

// Throws when another screen is showing.
template <class Screen>
Screen& screenOf(Session& session) {
  return dynamic_cast<Screen&>(*session.app().navigation().currentScene());
}

inline void tapOn(Session& session, const DisplayObject& obj) { session.hand().tap(obj.contentBounds().centre()); }

}  // namespace wz
