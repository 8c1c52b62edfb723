/*
 * Follows two scene changes step by step through a diary in which each scene writes its own
 * events.
 */
#include "runtime/scene/scenes.h"

#include <gtest/gtest.h>

#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

// Writes each call it gets as "name.event " into a string that must outlive the scene.
class DiaryScene : public Scene {
 public:
  DiaryScene(Spawn spawn, std::string& diary) : Scene(spawn), diary_(diary) {}

 private:
  void create() override { note("create"); }
  void show(ScenePhase phase) override { note(phase == ScenePhase::will ? "willShow" : "didShow"); }
  void hide(ScenePhase phase) override { note(phase == ScenePhase::will ? "willHide" : "didHide"); }
  void destroy() override { note("destroy"); }
  void note(const char* event) { diary_ += name() + "." + event + " "; }

  std::string& diary_;
};

TEST(Scenes, AChangeRunsItsStepsInOrderAndARequestDuringItWaits) {
  // Declared before the runtime, so that scenes can still write to it while the runtime is torn
  // down.
  std::string diary;
  TestRuntime world;
  Scenes& scenes = world.runtime.scenes();
  for (const char* name : {"a", "b"}) {
    // Both requests come before time moves; the second waits for the first to end.
    scenes.gotoScene(
        {.name = name, .make = [&](Group& parent) -> Scene& { return parent.add<DiaryScene>(diary); }, .time = 200ms});
  }
  EXPECT_EQ(diary, "a.create a.willShow ");

  diary.clear();
  world.hand.wait(200ms);
  // The new scene is created before the old one is told to hide.
  EXPECT_EQ(diary, "a.didShow b.create a.willHide b.willShow ");
  EXPECT_NE(scenes.find("a"), nullptr);

  diary.clear();
  world.hand.wait(200ms);
  EXPECT_EQ(diary, "a.didHide b.didShow a.destroy ");
  EXPECT_EQ(scenes.find("a"), nullptr);
  EXPECT_EQ(scenes.previousName(), "a");
  EXPECT_EQ(scenes.current()->alpha(), 1);
}

}  // namespace
}  // namespace wz
