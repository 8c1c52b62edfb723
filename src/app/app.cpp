/*
 * Puts the game together on one runtime: shared state, levels, profiles and navigation are built
 * in turn, then the language is loaded and each screen is registered under its scene id. Nothing
 * is started here; that is left to `start`, which hands over to navigation.
 */
#include "app/app.h"

#include "misc/navSplash/navSplash.h"
#include "moreApps/navMoreApps.h"
#include "navigation/navCharacters/navCharacters.h"
#include "navigation/navGame.h"
#include "navigation/navHome/navHome.h"
#include "navigation/navLevels/navLevels.h"
#include "runtime/display/group.h"
#include "runtime/scene/scenes.h"
#include "settings_screens/navParents.h"
#include "settings_screens/navSettings.h"

namespace wz {

// Members are built in their declared order, whatever the order of this list. `profiles_` takes
// `common_.settings` and `levels_`, and `navigation_` takes all three, so moving a declaration in
// the class could hand out a member that is not built yet.
App::App(Runtime& runtime, Build build)
    : common_(runtime, build),
      levels_(runtime.files(), runtime.log()),
      profiles_(runtime.files(), {common_.settings, levels_, runtime.random(), runtime.log()}),
      navigation_(common_, levels_, profiles_) {
  common_.language.loadLanguage();
  addScenes();
}

// What stands on the stage goes first, while all that it refers to is still there.
App::~App() {
  runtime().scenes().removeAll();
  runtime().stage().removeChildren();
}

// One line for each screen: `navigation_.addScene<NavHome>(SceneId::home, whatElseItNeeds_);`
void App::addScenes() {
  navigation_.addScene<NavCharacters>(SceneId::characters, trapped_);
  navigation_.addScene<NavGame>(SceneId::game, trapped_);
  navigation_.addScene<NavHome>(SceneId::home);
  navigation_.addScene<NavLevels>(SceneId::levels);
  navigation_.addScene<NavSettings>(SceneId::settings);
  navigation_.addScene<NavSplash>(SceneId::splash);
  navigation_.addScene<NavParents>(SceneId::parents);
  navigation_.addScene<NavMoreApps>(SceneId::moreApps);
}

}  // namespace wz
