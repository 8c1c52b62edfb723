#include "playtest/gallery/menuPictures.h"

#include <fmt/format.h>

#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/navLevels.h"

namespace wz {
namespace {

// One visit to the menus, by a new player.
class Tour : public Session {
 public:
  Tour(SessionDef def, std::string folder) : Session(std::move(def)), folder_(std::move(folder)) {}

  Navigation& navigation() { return app().navigation(); }
  NavLevels& levelsScreen() { return dynamic_cast<NavLevels&>(*navigation().currentScene()); }
  void tap(const DisplayObject& obj) { hand().tap(obj.localToContent()); }

  void shotAfter(Ms time, const std::string& name) {
    hand().wait(time);
    shot(fmt::format("{}/menu_{}.png", folder_, name));
  }

 private:
  std::string folder_;
};

void home(Tour& tour) {
  tour.navigation().backToHome();
  tour.shotAfter(2000ms, "home");
}

void homeInWinter(Tour& tour) {
  tour.app().common().settings.xMas = true;
  tour.navigation().backToHome();
  tour.shotAfter(4000ms, "home_winter");
}

void castles(Tour& tour) {
  tour.navigation().onExitLevel();
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    tour.shotAfter(1600ms, fmt::format("levels_{}", chapter));
    tour.hand().drag({halfW + 400, halfH}, {halfW - 400, halfH}, 200ms);
  }
  tour.tap(tour.levelsScreen().getChapterPage(kNumChapters).castle());
  tour.shotAfter(1000ms, "levels_locked_castle");
}

void levelStart(Tour& tour) {
  tour.navigation().onExitLevel();
  tour.hand().wait(1000ms);
  NavLevels& screen = tour.levelsScreen();
  tour.tap(screen.picker());
  tour.shotAfter(500ms, "levels_picker");
  tour.tap(screen.getChapterPage(1).button(2));
  tour.shotAfter(1000ms, "levels_locked_level");
  tour.tap(screen.getChapterPage(1).button(1));
  tour.shotAfter(1450ms, "levels_title");
}

void completion(Tour& tour) {
  Profile& profile = tour.app().profiles().active();
  profile.setGameDifficulty(Difficulty::hard);
  solveUpTo(profile, tour.app().levels(), kPastLastPuzzle);
  profile.setPuzzleLastPlayed({kNumChapters, 1});
  tour.navigation().lastTimeInGameAChapterFinished = true;
  tour.navigation().finishAllChapters();
  tour.shotAfter(2500ms, "levels_completed");
  tour.hand().key(Key::back);
  tour.shotAfter(500ms, "levels_hard");
}

constexpr void (*kTours[])(Tour&){
    home, homeInWinter, castles, levelStart, completion,
};

}  // namespace

bool drawMenuPictures(const SessionDef& def, const std::string& folder) {
  SessionDef withoutScene = def;
  withoutScene.withoutScene = true;
  bool allWell = true;
  for (const auto visit : kTours) {
    Tour tour(withoutScene, folder);
    visit(tour);
    for (const std::string& line : tour.errors()) fmt::print(stderr, "{}\n", line);
    allWell &= tour.errors().empty();
  }
  return allWell;
}

}  // namespace wz
