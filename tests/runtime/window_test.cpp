/*
 * Checks first the pacer alone, which turns the time between pictures into ticks, then a real
 * window on a virtual display. The main loop holds the test's thread until it exits, so the window
 * tests hand their commands to a frame listener, which runs them from inside the loop and finally
 * ends it with a signal.
 */
#include "runtime/window/window.h"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>

#include "hand/virtualDisplay.h"
#include "runtime/display/shapes.h"
#include "runtime/input/input.h"
#include "runtime/physics/body.h"
#include "runtime/physics/joints.h"
#include "runtime/physics/physics.h"
#include "runtime/text/textField.h"
#include "runtime/window/mainLoop.h"
#include "runtime/window/pacer.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

TEST(Pacer, GivesThirtyTicksASecondAtAnyRateAndDoesNotRaceAfterAStall) {
  for (int rate : {12, 60, 144}) {
    Pacer pacer;
    int ticks = 0;
    // Ten seconds of pictures make 300 ticks at any rate. At 12 pictures a second each brings 2.5
    // ticks, so the unfinished part has to be added from progress().
    for (int picture = 0; picture < 10 * rate; ++picture) ticks += pacer.advance(Pacer::Seconds(1. / rate));
    EXPECT_NEAR(ticks + pacer.progress(), 300, 0.01) << rate;
  }
  Pacer pacer;
  EXPECT_EQ(pacer.advance(5s), Pacer::kMostTicksAtOnce);
  EXPECT_EQ(pacer.advance(10ms), 0);
  // A tick lasts 33.3 ms, so 10 ms are 0.3 of one; more would mean that some of the stall was
  // still owed.
  EXPECT_NEAR(pacer.progress(), 0.3, 0.001);
}

// A real window under the real loop, worked from outside by xdotool.
class WindowTest : public testing::Test {
 protected:
  struct Step {
    std::string xdotool;
    std::function<bool()> done;
  };

  // Each step's command runs once the step before is done. After the last, the process is told to terminate.
  void run(std::deque<Step> steps) {
    bool started = false;
    runtime.onFrame(world.stage, [&] {
      if (steps.empty()) return;
      // The command runs once, and done() is asked only from the next frame on, when the loop has
      // had a chance to handle the input. The search by title supplies the window that %1 stands
      // for.
      if (!std::exchange(started, true)) {
        EXPECT_EQ(std::system(("xdotool search --name Fixture " + steps.front().xdotool).c_str()), 0);
      } else if (steps.front().done()) {
        steps.pop_front();
        started = false;
        if (steps.empty()) std::raise(SIGTERM);
      } else if (runtime.now() > 30s) {
        ADD_FAILURE() << "nothing came of " << steps.front().xdotool;
        runtime.requestExit();
      }
    });
    runtime.onSystem(world.stage, [&](SystemEvent event) { systemEvents.push_back(event); });
    runMainLoop(window, runtime);
  }

  // Members are built in this order and destroyed in reverse: the window needs the display, and
  // the world takes its size from the window.
  VirtualDisplay display;
  Window window{{.title = "Fixture", .size = PixelSize{512, 384}}};
  TestRuntime world{{.window = window.sizeInPixels()}};
  Runtime& runtime = world.runtime;
  std::vector<SystemEvent> systemEvents;
};

TEST_F(WindowTest, TheMouseDragsABodyAlsoAfterAResize) {
  runtime.physics().start();
  Rect& crate = world.stage.add<Rect>(200, 200);
  crate.setPosition(400, 400);
  addBody(crate).setGravityScale(0);
  TouchJoint grip;
  crate.onTouch([&](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
      runtime.input().setFocus(crate, touch.id);
      grip = TouchJoint::create(crate, touch.position);
    }
    grip.setTarget(touch.position);
    if (touch.isOver()) grip.remove();
    return true;
  });
  const auto restsAt = [&](Vec2 place) {
    // Adding the speed to the distance keeps a crate that merely flies past the place from
    // counting as arrived.
    return
        [&crate, place] { return (crate.position() - place).length() + crate.body()->linearVelocity().length() < 2; };
  };

  // At first a pixel is 4 units; then it is 2, behind a bar of 88 pixels on the left.
  run({{"mousemove --window %1 100 100 mousedown 1 mousemove --window %1 300 200", restsAt({1200, 800})},
       {"mouseup 1", [&] { return !grip; }},
       {"windowmove 0 0 windowsize 1200 768", [&] { return window.size().width == 1200; }},
       {"mousemove --window %1 688 400 mousedown 1 mousemove --window %1 188 600", restsAt({200, 1200})}});
  // In the first drag, pixel 300,200 times 4 is 1200,800. After the resize, 688 - 88 = 600 pixels
  // times 2 finds the crate at 1200 again, and 188 - 88 = 100 takes it to 200.
  EXPECT_THAT(systemEvents, testing::ElementsAre(SystemEvent::resize, SystemEvent::exit));
}

TEST_F(WindowTest, KeysReachATextFieldAndAHiddenWindowSuspendsTheGame) {
  TextField& field = world.stage.add<TextField>({.size = {700, 200}});
  field.focus();
  run({{"windowfocus --sync", [] { return true; }},
       {"key --window 0 a b BackSpace c Escape", [&] { return !field.hasFocus(); }},
       {"windowunmap --sync windowmap --sync", [&] { return systemEvents.size() == 2; }}});
  EXPECT_EQ(field.text(), "ac");
  EXPECT_THAT(systemEvents, testing::ElementsAre(SystemEvent::suspend, SystemEvent::resume, SystemEvent::exit));
}

}  // namespace
}  // namespace wz
