#include "navigation/navigation.h"

#include <gmock/gmock.h>

#include "foundation/common.h"
#include "levels/levels.h"
#include "profiles/userProfiles.h"
#include "runtime/audio/mixer.h"
#include "runtime/display/shapes.h"
#include "runtime/system/files.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

constexpr Vec2 kMiddle{halfW, halfH};
constexpr Vec2 kBackCorner{97, 97};
constexpr Vec2 kNextCorner{fullW - 97, 97};

// What the stand-in screens are to do, and what has happened to them.
struct Script {
  // Returned from backFunction: true means that the screen has dealt with the back key itself.
  bool consumesBack = false;
  // Stands for an open text field; the name reaches the profile when the navigation has the field
  // removed.
  std::optional<std::string> nameBeingTyped;
  int taps = 0;
  std::vector<SceneId> created;
};

class PlainScreen : public NavScene {
 public:
  PlainScreen(Spawn spawn, const SceneSetup& setup, Script& script) : NavScene(spawn, setup), script_(script) {
    script.created.push_back(id());
    content.setPosition(kMiddle);
    // Counts the tap and, as the count is then above zero, reports it as handled.
    content.onTap([this](const TapEvent&) { return ++script_.taps > 0; });
    cover.setPosition(kMiddle);
    setSceneHider(cover);
  }

  bool backFunction(bool) override { return script_.consumesBack; }
  void removeInputText() override {
    if (script_.nameBeingTyped) profiles().active().setName(*script_.nameBeingTyped);
  }

  // Both shapes are added by these initialisers, before the constructor's body uses them. The
  // cover is added after the content and so lies above it.
  Rect& content = add<Rect>(kContentSize);
  Rect& cover = add<Rect>(kContentSize);

 private:
  Script& script_;
};

// Members are built from the top down, and the later ones hold on to the earlier: the navigation
// needs common, levels and profiles, and they need the runtime of the base.
struct Rig : TestRuntime {
  explicit Rig(RuntimeDef def = {}) : TestRuntime(std::move(def)) {
    for (const std::string_view name : kSceneNames) navigation.addScene<PlainScreen>(*sceneNamed(name), script);
  }
  // Sent while the members still exist, so that whatever answers the exit, such as saving the
  // profiles, can still use them.
  ~Rig() { runtime.sendSystemEvent(SystemEvent::exit); }

  void startOn(SceneId id) {
    common.settings.showSplash = false;
    common.settings.screenAfterSplash = sceneName(id);
    navigation.start();
    settle();
  }
  // Must outlast the delay of a request and the change of screens after it, or the checks would
  // look at a screen on its way out.
  void settle() { hand.wait(1500ms); }
  SceneId scene() const { return navigation.currentScene()->id(); }
  // Absent while the song does not play.
  std::optional<float> songVolume() {
    // The song plays on channel 1.
    if (!runtime.mixer().isChannelActive(1)) return std::nullopt;
    return runtime.mixer().volume(1);
  }

  Script script;
  Common common{runtime};
  Levels levels{runtime.files(), runtime.log()};
  UserProfiles profiles{runtime.files(), {common.settings, levels, runtime.random(), runtime.log()}};
  Navigation navigation{common, levels, profiles};
};

TEST(Navigation, EachScreenGetsItsCornerButtonsAndSongVolume) {
  Rig rig;
  rig.startOn(SceneId::home);
  Navigation& navigation = rig.navigation;
  // Passing {} as the icon means that the back button must be hidden; as the volume, that the song
  // must not play.
  const auto expectOn = [&](SceneId scene, std::optional<BackIcon> icon, std::optional<float> volume) {
    rig.settle();
    SCOPED_TRACE(sceneName(scene));
    EXPECT_EQ(rig.scene(), scene);
    EXPECT_EQ(rig.runtime.scenes().leaving(), nullptr);
    const BackButton& back = *navigation.backButton();
    EXPECT_EQ(back.isVisible() ? std::optional(back.icon()) : std::nullopt, icon);
    EXPECT_EQ(navigation.nextButton()->isVisible(), scene == SceneId::characters);
    EXPECT_EQ(rig.songVolume(), volume);
  };

  expectOn(SceneId::home, {}, 1);
  navigation.onGoToParents();
  expectOn(SceneId::parents, BackIcon::home, 0);
  rig.hand.tap(kBackCorner);
  expectOn(SceneId::home, {}, 1);
  navigation.loadMoreAppsScene();
  expectOn(SceneId::moreApps, BackIcon::homeNoCircle, 0);
  navigation.onGoToSettings();
  expectOn(SceneId::settings, BackIcon::home, 0.2f);
  navigation.onGoToCharacters();
  expectOn(SceneId::characters, BackIcon::home, 0.2f);
  rig.hand.tap(kNextCorner);
  expectOn(SceneId::levels, BackIcon::home, 0.2f);
  navigation.onLoadGame(1);
  expectOn(SceneId::game, BackIcon::arrow, {});

  // The chamber's song goes on at full volume while the levels screen passes the player on to the next chapter.
  navigation.playMainSongInChamber();
  // Chapter 1 is the active one, so asking for chapter 2 leads to the levels screen with
  // fromFinishChapter set, not straight into a game as the call above did.
  navigation.onLoadGame(2);
  expectOn(SceneId::levels, BackIcon::arrow, 1);
  EXPECT_TRUE(navigation.currentScene()->params().fromFinishChapter);
  EXPECT_EQ(navigation.activeChapterNum(), 2);
  EXPECT_THAT(rig.errors(), testing::IsEmpty());
  EXPECT_THAT(rig.runtime.mixer().missingFiles(), testing::IsEmpty());
}

TEST(Navigation, NothingCanBeTouchedFromARequestUntilTheNewScreenHasEntered) {
  Rig rig;
  rig.startOn(SceneId::settings);
  // The Ref turns empty when the screen is destroyed, so it can be tested safely after the change,
  // where a plain pointer would dangle.
  const Ref<PlainScreen> old = static_cast<PlainScreen*>(rig.navigation.currentScene());
  rig.hand.tap(kMiddle);
  ASSERT_EQ(rig.script.taps, 1);

  rig.navigation.onGoToCharacters(250ms);
  bool wasCovered = false;
  for (int tries = 0; tries < 11; ++tries) {
    // Every other tap goes to the next button's corner. One that got through on the characters
    // screen would lead on to the levels, and the scene check at the end would fail.
    rig.hand.tap(tries % 2 == 0 ? kMiddle : kNextCorner);
    // Looks for a moment when the old screen still exists but is no longer active, with its cover
    // opaque and its content hidden beneath.
    wasCovered = wasCovered || (old && !old->isSceneActive() && old->cover.alpha() == 1 && !old->content.isVisible());
  }
  EXPECT_EQ(rig.script.taps, 1);
  EXPECT_TRUE(wasCovered);

  rig.settle();
  rig.hand.tap(kMiddle);
  EXPECT_EQ(rig.script.taps, 2);
  EXPECT_EQ(rig.scene(), SceneId::characters);
  EXPECT_FALSE(old);
}

TEST(Navigation, OverlappingRequestsEndOnTheLastOneAskedFor) {
  Rig rig;
  rig.startOn(SceneId::home);
  const auto expectCreated = [&](const std::vector<SceneId>& scenes) {
    rig.settle();
    // The exchange empties the list, so that the next call sees just the screens created since
    // this one.
    EXPECT_EQ(std::exchange(rig.script.created, {}), scenes);
    const int taps = rig.script.taps;
    rig.hand.tap(kMiddle);
    EXPECT_EQ(rig.script.taps, taps + 1) << "the blocker was left up";
  };

  // Home is already showing, so no second one is made: the single entry expected comes from
  // startOn.
  rig.navigation.backToHome();
  expectCreated({SceneId::home});

  // During a delay the later request replaces the earlier one.
  rig.navigation.loadMoreAppsScene();
  rig.hand.wait(100ms);
  rig.navigation.onGoToSettings();
  expectCreated({SceneId::settings});

  // During a change it waits its turn, even when its own delay outlasts the change.
  rig.navigation.onGoToParents();
  // By now the delay is over and the change to the parents screen has begun, so that screen is
  // still created before home.
  rig.hand.wait(200ms);
  rig.navigation.backToHome(250ms);
  expectCreated({SceneId::parents, SceneId::home});
}

TEST(Navigation, TheBackKeyLeadsOneStepBackUnlessTheScreenTakesIt) {
  const std::pair<SceneId, SceneId> steps[] = {
      {SceneId::characters, SceneId::home},   {SceneId::settings, SceneId::home}, {SceneId::moreApps, SceneId::home},
      {SceneId::levels, SceneId::characters}, {SceneId::home, SceneId::home},
  };
  for (const auto& [from, to] : steps) {
    SCOPED_TRACE(sceneName(from));
    Rig rig;
    rig.startOn(from);
    // The consumed press comes first because it leaves the screen in place for the second, which
    // moves on.
    for (const bool consumed : {true, false}) {
      rig.script.consumesBack = consumed;
      rig.hand.key(Key::back);
      rig.settle();
      EXPECT_EQ(rig.scene(), consumed ? from : to);
    }
    EXPECT_FALSE(rig.runtime.exitRequested());
  }
}

TEST(Navigation, TheBackKeyEndsTheAppOnTheSplashAndOnAndroidsHomeScreen) {
  Rig splash;
  splash.navigation.start();
  splash.settle();
  ASSERT_EQ(splash.scene(), SceneId::splash);
  splash.hand.key(Key::back);
  EXPECT_TRUE(splash.runtime.exitRequested());
  EXPECT_FALSE(splash.runtime.files().exists("profile1.json", Folder::documents)) << "saved what was never loaded";

  // Tries the key at the start of the fade and twice within it, each time on a fresh rig because
  // the press ends the app. The ASSERT makes sure that the fade is still running.
  for (const Ms intoTheFade : {0ms, 200ms, 400ms}) {
    Rig handOver;
    handOver.navigation.start();
    handOver.settle();
    handOver.navigation.splashVideoEnded();
    handOver.hand.wait(intoTheFade);
    ASSERT_TRUE(handOver.runtime.scenes().isChanging());
    handOver.hand.key(Key::back);
    EXPECT_TRUE(handOver.runtime.exitRequested()) << intoTheFade.count() << " ms into the fade to the home screen";
  }

  int barsHidden = 0;
  Rig android({.device = {.platform = Platform::android, .platformVersion = "10", .enterImmersiveMode = [&barsHidden] {
                            ++barsHidden;
                          }}});
  android.startOn(SceneId::home);
  android.runtime.sendSystemEvent(SystemEvent::resume);
  // The start and the resume together make two calls, so the system bars are hidden again after a
  // return to the app.
  EXPECT_EQ(barsHidden, 2);
  android.hand.key(Key::back);
  EXPECT_TRUE(android.runtime.exitRequested());
}

TEST(Navigation, InAGameTheBackButtonAsksForASecondTouch) {
  Rig rig;
  rig.startOn(SceneId::game);
  // The navigation keeps one back button across screens, so this reference still holds on the
  // levels screen below.
  const BackButton& back = *rig.navigation.backButton();

  rig.hand.tap(kBackCorner);
  // A fade asked for while the button waits for its second touch must not hide it: alpha is 1 at 2
  // seconds, and 0.6 once the wait has ended by 3.
  rig.navigation.backButtonAlpha(0);
  rig.hand.wait(2000ms);
  EXPECT_TRUE(back.inTimer());
  EXPECT_EQ(back.alpha(), 1);
  rig.hand.wait(1000ms);
  EXPECT_FALSE(back.inTimer());
  EXPECT_FLOAT_EQ(back.alpha(), 0.6f);
  EXPECT_EQ(rig.scene(), SceneId::game);

  rig.hand.tap(kBackCorner);
  rig.hand.wait(500ms);
  // Half a second after the first touch the wait is still on, so this one leaves the game.
  rig.hand.tap(kBackCorner);
  rig.settle();
  EXPECT_EQ(rig.scene(), SceneId::levels);
  EXPECT_EQ(back.xScale(), 1);
  EXPECT_EQ(rig.songVolume(), 0.2f);

  // The key needs no second press, in the next game as in the first.
  rig.navigation.onLoadGame(1);
  rig.settle();
  rig.hand.key(Key::back);
  rig.settle();
  EXPECT_EQ(rig.scene(), SceneId::levels);
}

TEST(Navigation, TheExitEndsANameEditAndSavesWhatHasChanged) {
  Rig rig;
  rig.startOn(SceneId::settings);
  rig.profiles.active().setGameDifficulty(Difficulty::hard);
  rig.script.nameBeingTyped = "Mirabel";
  // The exit arrives within this delay, so the change of screen is still pending when the app
  // ends.
  rig.navigation.backToHome(250ms);
  rig.runtime.sendSystemEvent(SystemEvent::exit);

  // A request after the exit must have no effect: no scene may come up, and no channel may go on
  // playing.
  rig.navigation.onGoToParents();
  rig.settle();
  EXPECT_EQ(rig.navigation.currentScene(), nullptr);
  EXPECT_EQ(rig.runtime.mixer().freeChannels(), Mixer::kNumChannels);

  // A second set of profiles over the same files sees just what was saved. The name is there only
  // if the edit was ended before the saving.
  UserProfiles reloaded(rig.runtime.files(),
                        {rig.common.settings, rig.levels, rig.runtime.random(), rig.runtime.log()});
  reloaded.loadProfiles();
  EXPECT_EQ(reloaded.active().name(), "Mirabel");
  EXPECT_EQ(reloaded.active().gameDifficulty(), Difficulty::hard);
}

}  // namespace
}  // namespace wz
