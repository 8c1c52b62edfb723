/*
 * Walks through the menus by script and saves pictures on the way. drawMenuPictures gives each
 * function in kTours a Tour, which is a session of its own, so a visit has to open its screen
 * itself and cannot build on where another ended. Visits go through the navigation, tap or drag at
 * fixed places or on objects they look up, and let time pass so that the screen can settle before
 * a picture.
 */
#include "playtest/gallery/menuPictures.h"

#include <fmt/format.h>

#include "navigation/navCharacters/navCharacters.h"
#include "navigation/navCharacters/partRows.h"
#include "navigation/navLevels/castlePage.h"
#include "navigation/navLevels/difficultyPicker.h"
#include "navigation/navLevels/levelButton.h"
#include "navigation/navLevels/navLevels.h"
#include "settings_screens/navSettings.h"
#include "settings_screens/popups.h"

namespace wz {
namespace {

// One visit to the menus, by a new player.
class Tour : public Session {
 public:
  Tour(SessionDef def, std::string folder) : Session(std::move(def)), folder_(std::move(folder)) {}

  Navigation& navigation() { return app().navigation(); }
  // The cast to a reference throws std::bad_cast when another screen is showing, so call this only
  // once the navigation has gone to the levels.
  NavLevels& levelsScreen() { return dynamic_cast<NavLevels&>(*navigation().currentScene()); }
  void tap(const DisplayObject& obj) { hand().tap(obj.localToContent()); }
  // The wait is part of the tap, which is why pictures taken straight after it pass 0ms to
  // shotAfter.
  void tapAndWait(Vec2 position) {
    hand().tap(position);
    hand().wait(1100ms);
  }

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
  // Set before the home screen is opened, so that the setting already holds when it comes up.
  tour.app().common().settings.xMas = true;
  tour.navigation().backToHome();
  tour.shotAfter(4000ms, "home_winter");
}

void castles(Tour& tour) {
  tour.navigation().onExitLevel();
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    tour.shotAfter(1600ms, fmt::format("levels_{}", chapter));
    // Swipes 800 units to the left for the next chapter; the 1600ms before the next picture also
    // cover this movement.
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
  // The profile and this flag are set first, so that finishAllChapters finds the state of a game
  // that has just been completed.
  tour.navigation().lastTimeInGameAChapterFinished = true;
  tour.navigation().finishAllChapters();
  tour.shotAfter(2500ms, "levels_completed");
  tour.hand().key(Key::back);
  tour.shotAfter(500ms, "levels_hard");
}

void characters(Tour& tour) {
  constexpr Vec2 kStrip{500, 1350}, kAddButton{884, 1366}, kBin{1164, 1366};
  constexpr int kDressedCharacters = 5;
  tour.navigation().onGoToCharacters();
  tour.shotAfter(2000ms, "characters");
  const auto& tiles = dynamic_cast<NavCharacters&>(*tour.navigation().currentScene()).rows().tiles();
  for (int num = 1; num <= kDressedCharacters; ++num) {
    tour.tapAndWait(kStrip);
    tour.tapAndWait(kAddButton);
    // Each new character taps the tiles of its own number, in whichever rows have one: the first
    // those numbered 1, the fifth those numbered 5.
    for (const PartGroup* tile : tiles) {
      if (tile->num == num) tour.tap(*tile);
    }
  }
  tour.hand().drag({halfW + 400, 100}, {halfW - 400, 100}, 200ms);
  tour.hand().wait(1000ms);
  // Needs a tile numbered 10 to exist, and takes the first. One star is for the iterator, the
  // other for the pointer it leads to.
  tour.tap(**std::ranges::find(tiles, 10, &PartGroup::num));
  tour.shotAfter(1000ms, "characters_locked_part");
  tour.tapAndWait(kStrip);
  tour.shotAfter(0ms, "characters_drawer");
  tour.tapAndWait(kBin);
  tour.shotAfter(0ms, "characters_deleting");
}

void settings(Tour& tour) {
  constexpr Vec2 kListArrow{1400, 587}, kAddButton{1724, 587}, kBin{1007, 1292};
  tour.navigation().onGoToSettings();
  tour.shotAfter(2500ms, "settings");
  // Starts at 1 for the player who is already there: a maximum of 4 would mean three taps.
  for (int players = 1; players < Settings::getMaxNumProfiles(); ++players) tour.tapAndWait(kAddButton);
  tour.tapAndWait(kListArrow);
  tour.shotAfter(0ms, "settings_players");
  tour.hand().drag({200, 1300}, {200, 300}, 300ms);
  tour.shotAfter(2000ms, "settings_end");
  // Measured from the right edge of the screen, so that the tap follows windows of other widths.
  tour.tapAndWait({tour.app().common().screen.rightEdge - 100, 1070});
  tour.shotAfter(0ms, "settings_sound_popup");
  tour.tapAndWait({100, halfH});
  tour.tapAndWait(kBin);
  tour.shotAfter(0ms, "settings_delete_popup");
  // With no popup open the tap is skipped, but the parental_lock picture is taken all the same.
  if (const auto* popup = dynamic_cast<NavSettings&>(*tour.navigation().currentScene()).confirmPopup())
    tour.tap(popup->confirmButton());
  tour.shotAfter(1000ms, "parental_lock");
}

void splash(Tour& tour) {
  tour.navigation().start();
  tour.shotAfter(3300ms, "splash");
}

void parents(Tour& tour) {
  tour.navigation().onGoToParents();
  tour.shotAfter(1000ms, "parents");
  tour.hand().key(Key::end);
  tour.shotAfter(100ms, "parents_end");
}

void catalogue(Tour& tour) {
  tour.navigation().loadMoreAppsScene();
  tour.shotAfter(1500ms, "catalogue");
}

// A new visit must be entered here to be drawn.
constexpr void (*kTours[])(Tour&){
    home, homeInWinter, castles, levelStart, completion, characters, settings, splash, parents, catalogue,
};

}  // namespace

bool drawMenuPictures(const SessionDef& def, const std::string& folder) {
  SessionDef withoutScene = def;
  withoutScene.withoutScene = true;
  bool allWell = true;
  for (const auto visit : kTours) {
    Tour tour(withoutScene, folder);
    // Errors in the log only turn the answer to false, and the other visits still run. An
    // exception, such as from a failed cast, is not caught here and ends them all.
    visit(tour);
    for (const std::string& line : tour.errors()) fmt::print(stderr, "{}\n", line);
    allWell &= tour.errors().empty();
  }
  return allWell;
}

}  // namespace wz
